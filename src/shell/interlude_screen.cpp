#include "shell/interlude_screen.h"

#include "shell/game_root.h"

namespace whisk {

InterludeScreen::InterludeScreen(GameRoot& root) : Screen(root) {
    const int finishedRecipe = root_.levNum - 1;
    Clip& interlude = open("Symbol4copy8_1795", {{"recipe", std::to_string(finishedRecipe)}});
    interlude.setFrameScript(interlude.totalFrames(), [this] { root_.jumpTo(Label::levelpage); });
}

}  // namespace whisk
