/*
 * Plays the waffle screens from bg13 to bg18, first as one run with all offers and sounds, then
 * one screen at a time. The single tests let the player follow the hints up to a tool or a frame,
 * then tap by hand at once, repeatedly or in the wrong place. Clip frames hold the progress, so a
 * tap that must be ignored shows as a frame that stays. Delays are measured on the game's own
 * clock.
 */
#include "chain_fixture.h"

namespace whisk {
namespace {

using WaffleChain = ChainFixture;

TEST_F(WaffleChain, EveryRowComesInOrderByTouchAndByMouse) {
    using enum Sound;
    // The four offers of item3 at 136, 174, 211 and 249 are the eggs, taken one by one from the
    // same carton. The knife, item8, is offered once at 616 although it cuts four times, because
    // it stays on the pointer between cuts. An offer of "bowl" asks for a touch on the step clip
    // itself.
    const std::vector<Course> courses{
        {Label::bg14,
         {"item1@1", "item2@68", "item3@136", "item3@174", "item3@211", "item3@249", "item4@289", "item5@356",
          "item6@417", "item7@518", "item8@616"},
         {{egg, 4}, {powder, 13}, {blender, 1}, {cut1, 4}, {effects, 1}}},
        {Label::bg15,
         {"bowl@1", "item1@9", "bowl@31", "bowl@40"},
         {{OvenClose, 1}, {process, 1}, {effects, 1}}},
        {Label::bg16, {"item1@1", "item2@2"}, {{mixer1, 3}, {effects, 1}}},
        {Label::bg17,
         {"item1@1", "item2@50", "item3@111", "bowl@112", "item4@221"},
         {{OvenClose, 1}, {mixer1, 7}, {cut, 3}, {effects, 0}}},
        {Label::bg18, {"item1@1", "item2@1", "item3@1", "item4@1", "item5@1"}, {{starMc, 5}, {effects, 1}}}};
    expectCourses(Label::bg13, courses);
}

TEST_F(WaffleChain, TheCartonEmptiesAndTheKnifeDoesNotCutWhileTheBoardSlides) {
    enter(Label::bg13);
    playToCarrying("item8");
    EXPECT_EQ(clip("item3.stock").currentFrame(), 5);
    const Clip& board = clip("panel.bowl1");
    const Point middle = TestStage::centreOf(board);
    // The board rests on these frames, and each rest takes one cut.
    for (const int frame : {2, 5, 8, 11}) {
        ASSERT_TRUE(game.advanceUntil([&] { return board.currentFrame() == frame; }));
        const int cuts = timesHeard(Sound::cut1);
        // The first tap cuts and the other 39 find the board on the move, so the count rises by
        // one in each round.
        for (int taps = 0; taps < 40; ++taps) {
            hand.tap(middle);
        }
        EXPECT_EQ(timesHeard(Sound::cut1), cuts + 1);
        // After the cut on frame 11 the screen is on its way out, so the knife and the praise are
        // checked for the first three cuts alone.
        if (frame < 11) {
            EXPECT_EQ(carried(), "item8");
            EXPECT_FALSE(root.dreenbubble().visible());
        }
    }
    EXPECT_EQ(root.currentLabel(), Label::bg14);
}

TEST_F(WaffleChain, TheIronPraisesOnceAndOneTouchIsOneTap) {
    enter(Label::bg14);
    const int praise = root.dreenbubble().currentFrame();
    hand.tap(*hintTip(game.stage()));
    hand.tap(TestStage::centreOf(clip("bowl")));
    game.advance(3000);
    // Frame 9 is where item1 is offered. Had the second tap counted as well, the iron would not
    // rest there three seconds later.
    EXPECT_EQ(clip("bowl").currentFrame(), 9);
    ASSERT_TRUE(player.playTo(Label::bg15)) << player.trouble();
    EXPECT_EQ(root.dreenbubble().currentFrame(), praise + 1);
}

TEST_F(WaffleChain, TheTapThatPutsTheLidOnDoesNotAlsoStartTheProcessor) {
    enter(Label::bg16);
    playToCarrying("item3");
    const Clip& processor = clip("bowl");
    hand.tap(TestStage::centreOf(processor));
    game.advance(500);
    // The lid's drop ends on frame 112, where the processor waits for a touch of its own. One tap
    // taken for both would have set it playing.
    EXPECT_EQ(processor.currentFrame(), 112);
    EXPECT_EQ(hinted(), "bowl");
    hand.tap(TestStage::centreOf(processor));
    EXPECT_TRUE(processor.playing());
}

TEST_F(WaffleChain, OnlyTheCleanKnifeDipsAndOnlyTheLoadedOneSpreads) {
    enter(Label::bg16);
    const Clip& knife = clip("item4");
    const Clip& waffle = clip("item5");
    // Frame 2 of the knife is the loaded one.
    ASSERT_TRUE(player.playUntil([&] { return knife.currentFrame() == 2; })) << player.trouble();
    game.advance(300);
    const Point onBowl = TestStage::centreOf(clip("bowl"));
    const Point onWaffle = TestStage::centreOf(waffle);

    hand.tap(onBowl);
    EXPECT_EQ(clip("bowl").currentFrame(), 248);
    // The first tap spreads and takes the waffle from frame 1 to 2. The second comes with a clean
    // knife and must leave it there.
    hand.tap(onWaffle);
    hand.tap(onWaffle);
    EXPECT_EQ(waffle.currentFrame(), 2);
    EXPECT_EQ(hinted(), "bowl");

    // A stroke that comes before the hint must not leave the hint on the waffle.
    hand.tap(onBowl);
    ASSERT_TRUE(game.advanceUntil([&] { return knife.currentFrame() == 2; }));
    hand.tap(onWaffle);
    game.advance(300);
    EXPECT_EQ(waffle.currentFrame(), 3);
    EXPECT_EQ(hinted(), "bowl");

    ASSERT_TRUE(player.playUntil([&] { return waffle.currentFrame() == 4; })) << player.trouble();
    // Both delays run from the third and last stroke: the ad is asked for after about one second,
    // and the next screen comes after about two.
    const Milliseconds ended = game.now();
    game.fake().ads.offerEverything();
    ASSERT_TRUE(game.advanceUntil([&] { return root.preloaderActive; })) << "the interstitial is asked for";
    EXPECT_NEAR(game.now() - ended, 1000, 150);
    ASSERT_TRUE(game.advanceUntil([&] { return root.currentLabel() == Label::bg17; }));
    EXPECT_NEAR(game.now() - ended, 2000, 150);
    EXPECT_FALSE(root.display().child<Clip>("fade").playing());
}

TEST_F(WaffleChain, ThePipingIsWaitedForBeforeTheNextItemsComeIn) {
    enter(Label::bg17);
    playToCarrying("item2");
    hand.tap(TestStage::centreOf(clip("bowl")));
    const Milliseconds dropped = game.now();
    ASSERT_TRUE(game.advanceUntil([&] { return hinted() == "item3"; }));
    // The 3500 ms lie between the drop of item2 and the hint at item3, so an offer made while the
    // piping still plays would come too early.
    EXPECT_NEAR(game.now() - dropped, 3500, 100);
}

}  // namespace
}  // namespace whisk
