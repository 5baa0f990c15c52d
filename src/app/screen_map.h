// Which screen stands on which label.
#pragma once

#include <memory>

#include "shell/label.h"

namespace whisk {

class GameRoot;
class Library;
class Screen;

std::unique_ptr<Screen> makeScreen(GameRoot& root, Label label);
/// What that screen will open if it comes next.
ScreenArtwork artworkOfScreen(const GameRoot& root, Label label);

/// Hands the timing of the screens' script tables to the clips that animate them.
void timeStepClips(Library& library);

}  // namespace whisk
