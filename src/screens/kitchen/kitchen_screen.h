// The one screen on which each of the first three recipes is prepared and cooked. It matches the pointer's
// events against the recipe's picks, drops and step buttons.
#pragma once

#include "screens/kitchen/kitchen.h"
#include "shell/screen.h"

namespace whisk {

class KitchenScreen : public Screen {
public:
    /// The recipe must outlive the screen.
    KitchenScreen(GameRoot& root, const KitchenRecipe& recipe);

private:
    Clip& openScripted();

    void downFun(Event& event);
    void overFun(Event& event);
    void tryPick(Node& target);
    void tryButton(const Node& target);
    void tryDrop();

    const KitchenRecipe& recipe_;
    Kitchen kitchen_;
};

}  // namespace whisk
