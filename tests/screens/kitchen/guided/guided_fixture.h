// The whole game in one of the guided kitchens.
#pragma once

#include <gmock/gmock.h>

#include "screens/kitchen/guided/guided_kitchen.h"
#include "support/player/player.h"
#include "support/player/sight.h"

namespace whisk {

// Gives the guided kitchen tests a running game, a scripted player and short ways to read and
// touch the current kitchen. A test calls enter() first, since the accessors look up the current
// screen on each call and need it to be a guided kitchen. It then plays to a step and makes its
// own gestures with visit() and wiggle(). The instruction and the thing held are read from the
// frames of arrowMc and dragMc.
class GuidedFixture : public testing::Test {
protected:
    void enter(Label label) {
        ASSERT_TRUE(player.playTo(Label::playpage)) << player.trouble();
        root.jumpTo(label);
        game.advance(0);
    }

    // The cast to a reference throws std::bad_cast when another kind of screen is up, for example
    // before enter().
    GuidedKitchen& kitchen() { return dynamic_cast<GuidedKitchen&>(*root.screen()); }
    Node& node(std::string_view path) { return kitchen().view().child(path); }
    Clip& clip(std::string_view path) { return kitchen().view().clip(path); }
    int held() { return clip("dragMc").currentFrame(); }
    int instruction() { return clip("arrowMc").currentFrame(); }
    // Looks at the newest row only, so it turns false again once a later row begins. Before the
    // first row it is false.
    bool at(guided::Step step) {
        const auto rows = kitchen().rowsBegun();
        return !rows.empty() && rows.back().step == step;
    }

    /// Plays until that step has begun, and leaves its offer unanswered.
    void playTo(guided::Step step) {
        ASSERT_TRUE(player.playUntil([&] { return at(step); })) << player.trouble();
    }

    using Offer = std::pair<int, int>;  ///< the instruction, and what is held
    std::vector<Offer> offersUpTo(guided::Step step) {
        std::vector<Offer> offers;
        // A player of its own keeps this recording callback apart from the onOffer a test may have
        // set on the shared player.
        Player cook(game);
        cook.onOffer = [&](const Move&) {
            // A gesture may take several strokes.
            if (const Offer offer{instruction(), held()}; offers.empty() || offers.back() != offer) {
                offers.push_back(offer);
            }
        };
        // EXPECT_TRUE is needed because ASSERT_TRUE cannot be used in a function that returns a
        // value. After a failure the offers gathered so far are still returned.
        EXPECT_TRUE(cook.playUntil([&] { return at(step); })) << cook.trouble();
        return offers;
    }

    Point checkpoint(int number) { return node(numbered("arrowClip.hit", number)).toStage(); }
    void visit(std::initializer_list<int> checkpoints) {
        for (const int number : checkpoints) {
            game.move(checkpoint(number));
        }
    }
    // Steps 20 to the right and then 20 to the left of the point in turn, so that each move really
    // changes the position.
    void wiggle(Point around, int moves) {
        for (int move = 0; move < moves; ++move) {
            game.move(around + Point{move % 2 == 0 ? 20.0 : -20.0, 0});
        }
    }

    /// Clear of everything that can be touched.
    static constexpr Point wall{640, 120};

    TestGame game;
    // Members are built in the order they are declared, so game has to stay above root and player,
    // which both refer to it.
    GameRoot& root = game.game().root();
    Player player{game};
};

}  // namespace whisk
