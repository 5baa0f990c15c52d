// The recipes that are cooked on a KitchenScreen.
#pragma once

#include <vector>

#include "screens/kitchen/kitchen_recipe.h"

namespace whisk {

KitchenRecipe cheesecakeKitchen();
KitchenRecipe layerCakeKitchen();
KitchenRecipe bananaSplitKitchen();

/// The row of an oven or a freezer: opened on frame 2, filled on 3, shut on 4, run up to 104 and opened again
/// on 105. Its timer is heard until the frame `silentFrom`.
StepClip<StepId> ovenClip(std::string_view symbol, int silentFrom, StepId whenDone, Milliseconds delay);

const std::vector<KitchenRecipe>& kitchenRecipes();
/// None when the label is not a kitchen's.
const KitchenRecipe* findKitchen(Label label);

}  // namespace whisk
