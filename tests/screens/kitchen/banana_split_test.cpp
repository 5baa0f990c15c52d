// What only the banana split's kitchen does. Its chain of offers is in recipes_test.cpp.
#include <gmock/gmock.h>

#include "screens/kitchen/kitchen_fixture.h"

namespace whisk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives the Lev3 kitchen from its chooser of three desserts to the done button, checking clip
// frames, visibility, sounds and delays on the way. KitchenFixture has already entered the kitchen
// when a test body starts. Each test lets the scripted player run to a chosen moment, where the
// pointer is released and the effect log emptied, and then makes the critical touches itself. Play
// only goes forward, so the moments a test waits for must follow the order in which the recipe
// reaches them.
class BananaSplitTest : public KitchenFixture {
protected:
    BananaSplitTest() : KitchenFixture(Label::Lev3) {}

    Node& icon(int dessert) { return view().child("icons.ice" + std::to_string(dessert)); }

    // ASSERT_TRUE returns only from this helper, so after a failed wait the test body still goes
    // on. Emptying the log at the end lets the next heard() return just the effects that follow.
    void playUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(player.playUntil(done)) << player.trouble();
        game.release();
        heard();
    }
};

TEST_F(BananaSplitTest, TheChooserTicksWhatIsDoneAndAnswersOnlyForTheNextDessert) {
    // Each pair holds the dessert that is due and the kitchen clip frame its choice leads to. With
    // {2, 7}, dessert 1 is ticked, taps on 1 and 3 are silent, and a press on 2 brings frame 7.
    for (const auto& [next, firstStage] : {std::pair{1, 1}, {2, 7}, {3, 13}}) {
        SCOPED_TRACE(next);
        playUntil([&] { return view().child("icons").visible(); });
        game.advance(1000);
        for (int dessert = 1; dessert <= 3; ++dessert) {
            EXPECT_EQ(icon(dessert).child("tick").visible(), dessert < next);
            EXPECT_EQ(icon(dessert).child("bc").visible(), dessert > next);
            if (dessert != next) {
                game.tap(icon(dessert));
            }
        }
        EXPECT_THAT(heard(), IsEmpty());

        // The pointer stays down until the checks are done, so the choice has to be taken on the
        // press and not on the release.
        game.press(TestStage::centreOf(icon(next)));
        EXPECT_NEAR(timeUntil([&] { return stage() == firstStage; }), 1200, slack);
        EXPECT_THAT(heard(), ElementsAre("click", "panel"));
        EXPECT_FALSE(view().child("icons").visible());
        game.release();
    }

    // Entering again after the third choice must start over with dessert 1 due, not carry on from
    // the ticks already earned.
    enter();
    game.advance(1500);
    EXPECT_TRUE(icon(1).buttonMode());
    EXPECT_TRUE(icon(2).child("bc").visible());
}

TEST_F(BananaSplitTest, WhatLeavesTheOvenOrTheFreezerComesBackChanged) {
    playToHint(38);
    EXPECT_FALSE(part("cho").visible());
    // The part is invisible at this point and must still take the tap, which shows it again at
    // frame 2.
    game.tap(part("cho"));
    EXPECT_TRUE(part("cho").visible());
    EXPECT_EQ(part("cho").currentFrame(), 2);

    for (const int carrying : {25, 29}) {
        playToHint(carrying);
        EXPECT_EQ(view().clip("dragMc.ma1.flavour").currentFrame(), 2) << "the chocolate tub";
    }
    game.tap(part("tray"));
    EXPECT_EQ(part("tray").currentFrame(), 2);
    game.advance(1600);
    EXPECT_EQ(part("tray").x(), -46);
    EXPECT_FALSE(part("fizer").visible());
    EXPECT_TRUE(view().child("Dbubble").visible());
}

TEST_F(BananaSplitTest, TheBananaTakesTwoTapsAndNoMore) {
    playUntil([&] { return stage() == 19; });
    game.setHand(Hand::mouse);
    // The mouse waits elsewhere until the banana takes input, so that the move onto it below is a
    // fresh entry, and that alone brings frame 2.
    game.move({640, 120});
    timeUntil([&] { return part("banana").buttonMode(); });
    heard();

    game.move(TestStage::centreOf(part("banana")));
    EXPECT_EQ(part("banana").currentFrame(), 2);
    game.tap(part("banana"));
    game.tap(part("banana"));
    EXPECT_EQ(part("banana").currentFrame(), 3);
    EXPECT_THAT(heard(), ElementsAre("click", "click"));

    playToHint(68);
    game.tap(part("banana"));
    EXPECT_EQ(part("banana").currentFrame(), 4);
}

TEST_F(BananaSplitTest, AScoopIsDugInPlaceAndThenCarriedWithoutANewTouch) {
    playToHint(62);
    EXPECT_EQ(part("gf2").currentFrame(), 11);
    game.tap(part("gf2"));
    game.tap(part("plate"));
    // The tap on gf2 starts its own animation at frame 11 and leaves the hand empty. The carry
    // begins by itself at frame 34, so the early tap on the plate must leave the plate at frame 2.
    EXPECT_EQ(carried(), 1);
    EXPECT_EQ(hint(), 1);
    EXPECT_EQ(part("plate").currentFrame(), 2);

    timeUntil([&] { return part("gf2").currentFrame() == 34; });
    EXPECT_EQ(carried(), 45);
    EXPECT_THAT(heard(), ElementsAre("click", "mixer1"));

    playUntil([&] { return view().child("done_bt1").visible(); });
    EXPECT_EQ(part("plate").currentFrame(), 5);
    EXPECT_EQ(part("plate").x(), 11);
}

}  // namespace
}  // namespace whisk
