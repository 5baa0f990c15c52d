/*
 * Builds the row for an oven's clip and holds the one list of kitchens, which is made on first use
 * and searched by label.
 */
#include "screens/kitchen/recipes/recipes.h"

#include <algorithm>

namespace whisk {

StepClip<StepId> ovenClip(std::string_view symbol, int silentFrom, StepId whenDone, Milliseconds delay) {
    return {.symbol = symbol,
            .delay = delay,
            .segments = {{.stop = 104,
                          .cues = {alone(14, Sound::timesound), silence(silentFrom)},
                          .step = whenDone}},
            .cues = {cue(2, Sound::OvenOpen), cue(4, Sound::OvenClose), cue(105, Sound::OvenOpen)}};
}

const std::vector<KitchenRecipe>& kitchenRecipes() {
    static const std::vector<KitchenRecipe> recipes{
        cheesecakeKitchen(),
        layerCakeKitchen(),
        bananaSplitKitchen(),
    };
    return recipes;
}

const KitchenRecipe* findKitchen(Label label) {
    const auto found = std::ranges::find(kitchenRecipes(), label, &KitchenRecipe::label);
    // The pointer goes into the static list, which is never changed after it is built, so it stays
    // valid until the program shuts down.
    return found == kitchenRecipes().end() ? nullptr : &*found;
}

}  // namespace whisk
