#include "app/game.h"

#include "app/screen_map.h"
#include "runtime/stage.h"
#include "shell/screen.h"

namespace whisk {

Game::Game(Stage& stage, Device& device) : root_(stage, device, makeScreen) {
    timeStepClips(stage.library());
}

}  // namespace whisk
