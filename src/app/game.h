// The game, wired together on a stage and a device. Both must outlive it.
#pragma once

#include "shell/game_root.h"

namespace whisk {

class Game {
public:
    Game(Stage& stage, Device& device);

    GameRoot& root() { return root_; }

private:
    GameRoot root_;
};

}  // namespace whisk
