/*
 * Finds the screen that stands on a label, and the artwork that screen opens. Shops, checkouts,
 * kitchens, guided kitchens, decorating and preparations are looked up by label in their own
 * modules, while the shell's screens are named in a switch. `timeStepClips` goes through the
 * preparations and both recipe tables to time their clips in the library.
 */
#include "app/screen_map.h"

#include <stdexcept>

#include "screens/decorate/decorate_screen.h"
#include "screens/decorate/decorate_table.h"
#include "screens/kitchen/guided/guided_kitchen.h"
#include "screens/kitchen/kitchen_screen.h"
#include "screens/kitchen/preparation/preparation_chains.h"
#include "screens/kitchen/recipes/recipes.h"
#include "screens/shop/checkout_screen.h"
#include "screens/shop/shop_screen.h"
#include "shell/game_root.h"
#include "shell/interlude_screen.h"
#include "shell/level_select_screen.h"
#include "shell/startup_screen.h"
#include "shell/title_screen.h"

namespace whisk {

std::unique_ptr<Screen> makeScreen(GameRoot& root, Label label) {
    // The lookups run in order and the first hit wins: a label known to both the shops and the
    // kitchens would open the shop.
    if (const ShopCopy* shop = findShop(label)) {
        return std::make_unique<ShopScreen>(root, *shop);
    }
    if (const CheckoutCopy* checkout = findCheckout(label)) {
        return std::make_unique<CheckoutScreen>(root, *checkout);
    }
    if (const KitchenRecipe* recipe = findKitchen(label)) {
        return std::make_unique<KitchenScreen>(root, *recipe);
    }
    if (const guided::Recipe* recipe = guided::recipeOf(label)) {
        return std::make_unique<GuidedKitchen>(root, *recipe);
    }
    if (const DecorateRow* row = decorateRowOf(label)) {
        return std::make_unique<DecorateScreen>(root, *row);
    }
    // Null means that the label is no preparation, and the switch below decides.
    if (auto screen = makePreparationScreen(root, label)) {
        return screen;
    }
    switch (label) {
        case Label::startup:
            return std::make_unique<StartupScreen>(root);
        case Label::playpage:
            return std::make_unique<TitleScreen>(root);
        case Label::levelpage:
            return std::make_unique<LevelSelectScreen>(root);
        case Label::empty:
            return std::make_unique<InterludeScreen>(root);
        default:
            // There is no fallback screen: a label that neither a lookup nor a case knows throws.
            throw std::logic_error("no screen stands on " + std::string(nameOf(label)));
    }
}

ScreenArtwork artworkOfScreen(const GameRoot& root, Label label) {
    // Shops and checkouts are asked in the same order as in `makeScreen`, so the artwork belongs
    // to the screen that will be built.
    if (const ShopCopy* shop = findShop(label)) {
        return artworkOf(*shop);
    }
    if (const CheckoutCopy* checkout = findCheckout(label)) {
        return artworkOf(*checkout);
    }
    // Of the artwork here, only the interlude's depends on the state of the game, through
    // `levNum`. Other labels, the kitchens among them, use their own name as the artwork's.
    return label == Label::empty ? InterludeScreen::artworkFor(root.levNum)
                                 : ScreenArtwork{std::string(nameOf(label))};
}

void timeStepClips(Library& library) {
    timePreparationClips(library);
    for (const KitchenRecipe& recipe : kitchenRecipes()) {
        timeClips(library, recipe.clips);
    }
    for (const guided::Recipe& recipe : guided::recipes()) {
        timeClips(library, recipe.clips);
    }
}

}  // namespace whisk
