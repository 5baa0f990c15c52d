// The carousel of recipe cards, one in view at a time. The current card and the done ones start their recipe.
#pragma once

#include "shell/screen.h"

namespace whisk {

class LevelSelectScreen : public Screen {
public:
    explicit LevelSelectScreen(GameRoot& root);

private:
    Clip& card(int recipe) const;
    void layOutCards();
    /// Brings the card one higher (+1) or one lower (-1) into view.
    void browse(int direction);
    void aatFun1() { browse(+1); }
    void aatFun2() { browse(-1); }
    /// Starts the recipe of a pressed card.
    void playFunm1(int recipe);

    Handle slide_;
};

}  // namespace whisk
