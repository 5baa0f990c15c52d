#include "support/test_game.h"

namespace whisk {

TestGame::TestGame(TestOptions options) : TestStage(std::move(options)) {
    game_.emplace(stage(), device());
}

void TestGame::restart() {
    close();
    game_.reset();
    reset();
    game_.emplace(stage(), device());
}

}  // namespace whisk
