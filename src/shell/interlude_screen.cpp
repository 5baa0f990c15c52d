/*
 * Plays the celebration for recipe levNum - 1 and jumps to the carousel on its last frame.
 */
#include "shell/interlude_screen.h"

#include "shell/game_root.h"

namespace whisk {

InterludeScreen::InterludeScreen(GameRoot& root) : Screen(root) {
    Clip& interlude = open(artworkFor(root_.levNum - 1));
    interlude.setFrameScript(interlude.totalFrames(), [this] { root_.jumpTo(Label::levelpage); });
}

}  // namespace whisk
