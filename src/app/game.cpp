/*
 * Builds the root with this game's screens and artwork, then times the clips.
 */
#include "app/game.h"

#include "runtime/stage.h"

namespace whisk {

Game::Game(Stage& stage, Device& device, GameRoot::ScreenMaker screens)
    : root_(stage, device, {std::move(screens), artworkOfScreen}) {
    timeStepClips(stage.library());
}

}  // namespace whisk
