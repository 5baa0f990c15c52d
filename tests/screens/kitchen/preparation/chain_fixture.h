// The whole game, past its start-up, for the tests of the preparation screens.
#pragma once

#include <gmock/gmock.h>

#include "shell/screen.h"
#include "support/player/player.h"
#include "support/player/sight.h"

namespace whisk {

/// What one screen offers and sounds on the way to the `next`.
struct Course {
    Label next;
    std::vector<std::string> offers;
    std::vector<std::pair<Sound, int>> heard;
};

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
    /// Of the clip that plays the steps of the screen on show.
    std::string stepClip() const { return root.currentLabel() == Label::bg26 ? "ovan" : "bowl"; }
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
        const std::string step = stepClip();
        Player cook(game, style);
        cook.onOffer = [&](const Move&) {
            if (carried().empty()) {
                // A child looks before touching, and the oven's dish takes this long to spring into view.
                game.advance(500);
                offers.push_back(hinted() + "@" + std::to_string(clip(step).currentFrame()));
            }
        };
        EXPECT_TRUE(cook.playTo(next)) << cook.trouble();
        return offers;
    }

    /// Plays a chain through by touch and by mouse.
    void expectCourses(Label first, const std::vector<Course>& courses) {
        for (const InputStyle style : {InputStyle::touch, InputStyle::mouse}) {
            enter(first);
            for (const Course& course : courses) {
                SCOPED_TRACE(nameOf(root.currentLabel()));
                game.fake().audio.effectPlays.clear();
                EXPECT_THAT(offersUpTo(course.next, style), testing::ElementsAreArray(course.offers));
                for (const auto& [sound, times] : course.heard) {
                    EXPECT_EQ(timesHeard(sound), times) << identifier(sound);
                }
            }
        }
    }

    TestGame game;
    GameRoot& root = game.game().root();
    Player player{game};
    PlayerHand hand{game, InputStyle::touch};
};

}  // namespace whisk
