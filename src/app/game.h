// The game, wired together on a stage and a device. Both must outlive it.
#pragma once

#include "app/screen_map.h"
#include "shell/game_root.h"
#include "shell/screen.h"

namespace whisk {

class Game {
public:
    Game(Stage& stage, Device& device, GameRoot::ScreenMaker screens = makeScreen);

    GameRoot& root() { return root_; }

private:
    GameRoot root_;
};

}  // namespace whisk
