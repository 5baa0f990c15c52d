/*
 * Holds the recipes and builds the rows that their chains share. Each builder returns a Row by
 * value, whose acts GuidedKitchen performs in the order listed here.
 */
#include "screens/kitchen/guided/guided_recipe.h"

#include <algorithm>
#include <array>

namespace whisk::guided {
namespace {

constexpr Wait praiseLength{2500};

}  // namespace

std::span<const Recipe> recipes() {
    static const std::array all{burgerRecipe(), cupcakeRecipe()};
    return all;
}

// Each call of recipes() makes a new span over the same static array, so the iterators can be
// compared and the returned pointer stays valid.
const Recipe* recipeOf(Label label) {
    const auto found = std::ranges::find(recipes(), label, &Recipe::label);
    return found == recipes().end() ? nullptr : &*found;
}

Row stageStep(Step step, int stage, Parts parts) {
    return {step, {Panel{}, EnterStage{stage}, ZoomIn{std::move(parts)}, shortPause}};
}

Row ovenStep(Step step, int instruction, Part oven) {
    return {step, {Tap{instruction}, Advance{std::move(oven)}, longPause}};
}

Row praiseStep(Step step) {
    return {step, {Praise{}, praiseLength}};
}

Row chooserStep(Step step) {
    return {step, {EndPraise{}, longPause}};
}

Row lastStep(Step step) {
    return {step, {StarBurst{}, ZoomIn{{"done_bt1"}}, Panel{}, AwaitDone{}}};
}

Row errandStep(Step step, const Errand& errand, std::vector<Act> then) {
    if (then.empty()) {
        then = {Play{errand.target}, AwaitClip{}};
    }
    // Pick, Carry and DropOn are fixed; a repeating part advances instead of hiding. Act around
    // Advance gives both branches of the choice one type.
    Row row{
        step,
        {Pick{errand.part, errand.offer}, errand.repeats ? Act(Advance{errand.part}) : Hide{{errand.part}},
         Carry{errand.held, errand.aim}, DropOn{errand.target}}};
    row.acts.insert(row.acts.end(), then.begin(), then.end());
    return row;
}

StepClip<Step> oneSegment(std::string_view symbol, Segment<Step> segment) {
    return {.symbol = symbol, .delay = atOnce, .segments = {std::move(segment)}};
}

StepClip<Step> scissorsClip(Step then) {
    return oneSegment("Symbol2copy22_2642", {.stop = 16, .cues = {cue(3, Sound::scissors)}, .step = then});
}

}  // namespace whisk::guided
