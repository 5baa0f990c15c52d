// The whole game without a window.
#pragma once

#include "app/game.h"
#include "support/test_stage.h"

namespace whisk {

class TestGame : public TestStage {
public:
    /// The game is built, and its first frame is still to come.
    explicit TestGame(TestOptions options = {}, GameRoot::ScreenMaker screens = makeScreen);

    Game& game() { return *game_; }
    /// Closes the game and starts it again on the same files and fakes.
    void restart();

private:
    GameRoot::ScreenMaker screens_;
    std::optional<Game> game_;
};

}  // namespace whisk
