/*
 * Builds the whole game on a test stage, and can start it again.
 */
#include "support/test_game.h"

namespace whisk {

TestGame::TestGame(TestOptions options, GameRoot::ScreenMaker screens)
    : TestStage(std::move(options)), screens_(std::move(screens)) {
    game_.emplace(stage(), device(), screens_);
}

void TestGame::restart() {
    close();
    // The game was built on the old stage, so it must go before `reset` replaces that.
    game_.reset();
    reset();
    game_.emplace(stage(), device(), screens_);
}

}  // namespace whisk
