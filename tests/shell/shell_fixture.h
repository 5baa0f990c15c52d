// The whole game, with short cuts to its screens.
#pragma once

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace whisk {

struct ShellGame : TestGame {
    using TestGame::TestGame;

    GameRoot& root() { return game().root(); }
    FakeAudio& audio() { return fake().audio; }
    Clip& screen() { return root().screen()->view(); }

    /// Waits for it, touching nothing.
    [[nodiscard]] bool reach(Label label) {
        return advanceUntil([&] { return root().currentLabel() == label; });
    }

    void visit(Label label) {
        root().jumpTo(label);
        advanceTicks(1);
    }

    void tapMusicToggle() { tap(root().display().child("toggles.mute_mc")); }
    void tapEffectsToggle() { tap(root().display().child("toggles.sound_mc")); }
};

/// Starts on the title.
class ShellTest : public testing::Test, public ShellGame {
protected:
    void SetUp() override { ASSERT_TRUE(reach(Label::playpage)); }
};

}  // namespace whisk
