/*
 * Checks the oven screen, bg26, whose progress is the frame of the one clip "ovan". The tests
 * bring the oven to a frame or a carried item by following the hints, then touch too early, twice
 * or in the wrong place, and see whether frame, hint and pointer stay as they should. The
 * countdown and the exit are timed on the game's own clock. A separate test holds the screen's
 * clip table against the artwork.
 */
#include "screens/kitchen/preparation/oven_screen.h"

#include "chain_fixture.h"
#include "runtime/text/text_field.h"
#include "support/clip_tables.h"

namespace whisk {
namespace {

class OvenScreenTest : public ChainFixture {
protected:
    // On frame 1 the door waits for its first touch, on 2 item1 is offered, on 3 it is inside and
    // the door is offered again, and on 4 the control waits to be pressed. Higher frames belong to
    // the countdown and what follows it.
    int frame() { return clip("ovan").currentFrame(); }
    Point centreOf(const std::string& path) { return TestStage::centreOf(root.screen()->view().child(path)); }

    void playToFrame(int wanted) {
        // ASSERT_TRUE needs a function that returns void, so the frame is a condition here and not
        // a result.
        ASSERT_TRUE(player.playUntil([&] { return frame() == wanted; })) << player.trouble();
    }
};

TEST(OvenClips, AgreeWithTheArtwork) {
    EXPECT_THAT(clipTableFaults(OvenScreen::clips()), testing::IsEmpty());
}

TEST_F(OvenScreenTest, NothingAnswersBeforeItsTurnAndOneTouchIsOneStep) {
    enter(Label::bg26);
    const Point door = centreOf("ovan.hit");
    // Four taps spread over 2200 ms fall before the door is offered. Had one of them counted, the
    // oven would no longer stand on frame 1 below.
    for (int tries = 0; tries < 4; ++tries) {
        hand.tap(door);
        game.advance(550);
    }
    ASSERT_TRUE(game.advanceUntil([&] { return hinted() == "hit"; }));
    game.advance(1000);
    hand.tap(centreOf("item1"));
    EXPECT_EQ(carried(), "");
    EXPECT_EQ(frame(), 1);

    hand.tap(door);
    hand.tap(door);
    EXPECT_EQ(frame(), 2);
    hand.tap(centreOf("item1"));
    hand.tap(Point{1000, 300});
    EXPECT_EQ(carried(), "item1");
    // The first tap puts the dish in, which gives frame 3. The second finds the door beside the
    // oven and must not shut it, which would give 4.
    hand.tap(door);
    hand.tap(door);
    EXPECT_EQ(frame(), 3) << "the door now stands beside the oven";
}

TEST_F(OvenScreenTest, AQuickPlayerFindsTheDishAtRest) {
    enter(Label::bg26);
    ASSERT_TRUE(game.advanceUntil([&] { return hinted() == "hit"; }));
    hand.tap(centreOf("ovan.hit"));
    game.advance(200);
    ASSERT_EQ(frame(), 2);
    // A scale of exactly 1 means that the dish has finished springing into view, even though the
    // door was touched as soon as it was offered.
    EXPECT_EQ(clip("item1").scale().x, 1);
}

TEST_F(OvenScreenTest, CountsDownFromNineteenAndCannotBeStoppedEarly) {
    enter(Label::bg26);
    playToFrame(4);
    const Point control = centreOf("ovan.hit1");
    const auto& digits = root.screen()->view().child<TextField>("time_txt");
    hand.tap(control);
    // With this shift the readings come 450, 750 and so on up to 5850 ms after the start, one for
    // each number from 19 to 1. At 6150 ms the digits must be gone.
    game.advance(150);
    for (int left = 19; left > 0; --left) {
        game.advance(300);
        ASSERT_TRUE(digits.visible());
        ASSERT_EQ(digits.text(), std::to_string(left));
        const Rect oven = clip("ovan").stageBounds();
        const Rect shown = digits.stageBounds();
        ASSERT_TRUE(oven.contains({shown.x, shown.y}) && oven.contains({shown.right(), shown.bottom()}))
            << "the digits stand on the oven's own display";
        // The press goes straight to the stage's pointer, so the loop's 300 ms steps stay in pace
        // with the count. It must neither stop the oven nor bring back a hint.
        game.stage().pointer().down(1, control);
        game.stage().pointer().up(1, control);
        ASSERT_EQ(hinted(), "");
    }
    game.advance(300);
    EXPECT_FALSE(digits.visible());
    hand.tap(centreOf("ovan.hit"));
    EXPECT_EQ(hinted(), "hit121") << "the door stays shut while the oven is on";
    // The point was taken from hit1 on frame 4, and the same spot now reaches hit121, which
    // switches the oven off.
    hand.tap(control);
    EXPECT_EQ(clip("ovan.button1").currentFrame(), 1);
    EXPECT_EQ(hinted(), "hit");
}

TEST_F(OvenScreenTest, PraisesTheTwoDropsAndLeavesAfterTwoSecondsUnderTheAd) {
    enter(Label::bg26);
    const int praise = root.dreenbubble().currentFrame();
    playToCarrying("item2");
    EXPECT_FALSE(clip("item3").visible());
    playToFrame(113);
    EXPECT_TRUE(clip("item3").visible());
    EXPECT_EQ(root.dreenbubble().currentFrame(), praise + 2);

    // The ads are made available before the last touch, since the request for one comes as the
    // oven shuts.
    game.fake().ads.offerEverything();
    hand.tap(*hintTip(game.stage()));
    ASSERT_TRUE(game.advanceUntil([&] { return frame() == 116; }));
    EXPECT_TRUE(root.preloaderActive) << "the interstitial is asked for";
    // Frame 116 is the shut oven, and the two seconds count from there, not from the touch.
    const Milliseconds shut = game.now();
    ASSERT_TRUE(game.advanceUntil([&] { return root.currentLabel() == Label::bg27; }));
    EXPECT_NEAR(game.now() - shut, 2000, 50);
    EXPECT_FALSE(root.display().child<Clip>("fade").playing());
}

}  // namespace
}  // namespace whisk
