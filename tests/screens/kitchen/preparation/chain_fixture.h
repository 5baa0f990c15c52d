// The whole game, past its start-up, for the tests of the preparation screens.
#pragma once

#include <gmock/gmock.h>

#include "shell/screen.h"
#include "support/player/player.h"
#include "support/player/sight.h"

namespace whisk {

class ChainFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(player.playTo(Label::playpage)) << player.trouble(); }

    void enter(Label label) {
        hand.lift();
        root.jumpTo(label);
        game.advance(0);
        game.fake().audio.effectPlays.clear();
    }

    Clip& clip(const std::string& path) { return root.screen()->view().clip(path); }
    int timesHeard(Sound sound) { return game.fake().audio.timesPlayed(sound); }

    /// The name of what is on the pointer; empty when nothing is.
    std::string carried() {
        const Node* node = game.stage().pointer().dragged();
        return node != nullptr ? node->name() : "";
    }

    /// The name of what a touch at the hint's tip would reach; empty without a hint.
    std::string hinted() {
        const auto tip = hintTip(game.stage());
        const Node* node = tip ? game.stage().targetAt(*tip, game.stage().pointer().dragged()) : nullptr;
        return node != nullptr ? node->name() : "";
    }

    /// Plays until that clip is on the pointer.
    void playToCarrying(const std::string& name) {
        ASSERT_TRUE(player.playUntil([&] { return carried() == name; })) << player.trouble();
    }

    /// Plays the screen through. Each thing offered to an empty hand is noted as "item3@136", with the frame
    /// of the step clip.
    std::vector<std::string> offersUpTo(Label next, InputStyle style) {
        std::vector<std::string> offers;
        Player cook(game, style);
        cook.onOffer = [&](const Move&) {
            if (carried().empty()) {
                offers.push_back(hinted() + "@" + std::to_string(clip("bowl").currentFrame()));
            }
        };
        EXPECT_TRUE(cook.playTo(next)) << cook.trouble();
        return offers;
    }

    TestGame game;
    GameRoot& root = game.game().root();
    Player player{game};
    PlayerHand hand{game, InputStyle::touch};
};

}  // namespace whisk
