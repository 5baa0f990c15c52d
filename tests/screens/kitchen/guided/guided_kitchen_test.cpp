// The guided kitchen's rules, tried on the cupcakes.
#include "guided_fixture.h"

namespace whisk {
namespace {

using enum guided::Step;

// Tries the rules shared by the guided kitchens on the bg51 recipe: picking and dropping, mixing,
// drawing a path, praise, repeated picks and the oven. Each test plays to the step that shows one
// rule, then mixes wrong touches with right ones and checks that only the right ones move the
// clips on. Progress is read from clip frames, and frame 1 of dragMc means an empty hand. The
// constant is about one frame in milliseconds and serves as the tolerance for timing.
constexpr double oneFrame = 17;

class GuidedKitchenTest : public GuidedFixture {
protected:
    void SetUp() override { enter(Label::bg51); }

    Clip& bowl() { return clip("mainClip.mainAnim"); }
};

// Pairs of the instruction shown and what is held, in the order they are offered. {11, 1}, {16,
// 38} stands four times because the egg box is used four times. From {19, 43}, {20, 44} on, the
// spoon is filled and emptied six times, once for each cup.
TEST_F(GuidedKitchenTest, OffersEverythingInOrder) {
    // clang-format off
    const std::vector<Offer> expected{
        {2, 1}, {16, 29}, {3, 1}, {4, 30}, {4, 1}, {16, 31}, {17, 42},
        {5, 1}, {16, 32}, {6, 1}, {16, 33},
        {7, 1}, {16, 34}, {8, 1}, {16, 35}, {1, 8},
        {9, 1}, {16, 36}, {10, 1}, {16, 37},
        {11, 1}, {16, 38}, {11, 1}, {16, 38}, {11, 1}, {16, 38}, {11, 1}, {16, 38}, {12, 1}, {16, 39},
        {13, 1}, {16, 40}, {14, 1}, {16, 41}, {1, 8},
        {18, 1}, {19, 43}, {20, 44}, {19, 43}, {21, 44}, {19, 43}, {22, 44},
        {19, 43}, {23, 44}, {19, 43}, {24, 44}, {19, 43}, {25, 44},
        {26, 1}, {27, 1}, {28, 45}, {29, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 46}, {35, 1},
        {36, 1}, {40, 47}, {37, 1}, {40, 48}, {38, 1}, {40, 49}, {39, 1}, {40, 50}};
    // clang-format on
    EXPECT_EQ(offersUpTo(steptwo30), expected);
}

TEST_F(GuidedKitchenTest, OnlyTheOfferedPartIsPickedAndItStaysInHandUntilItsTarget) {
    playTo(steptwo1);
    game.advance(300);
    game.tap(node("mainClip.foodMc3"));
    EXPECT_EQ(held(), 1);

    // Letting go over the wall is no drop: the part stays in the hand, and a tap on another part
    // does not replace it.
    game.drag(game.centreOf(node("mainClip.foodMc1")), wall);
    game.tap(node("mainClip.foodMc3"));
    EXPECT_EQ(held(), 29);
    EXPECT_EQ(instruction(), 16);
    EXPECT_FALSE(node("mainClip.foodMc1").visible());
    EXPECT_EQ(game.stage().pointer().cursor(), Cursor::hidden);

    game.tap(bowl());
    EXPECT_EQ(held(), 1);
    // The drop shows in the bowl before the next part is offered: that part is still hidden after
    // 400 ms and must be visible after 150 more.
    game.advance(400);
    EXPECT_EQ(bowl().currentFrame(), 2);
    EXPECT_FALSE(node("mainClip.foodMc2").visible());
    game.advance(150);
    EXPECT_TRUE(node("mainClip.foodMc2").visible());
    EXPECT_EQ(instruction(), 3);
}

TEST_F(GuidedKitchenTest, TheMixerWorksOnlyWhilePressedOnTheBowlAndGoesOnAfterAPause) {
    playTo(steptwo3);
    game.setHand(Hand::mouse);
    const Point inBowl = game.centreOf(bowl());
    wiggle(inBowl, 4);
    // This press starts off the bowl, so moving into the bowl afterwards does not mix. Together
    // with the moves made without a press it leaves the bowl at frame 60.
    game.press(wall);
    wiggle(inBowl, 4);
    game.release();
    EXPECT_EQ(bowl().currentFrame(), 60);

    game.press(inBowl);
    // Each counted move is one frame: 60 + 20 = 80, and the moves over the wall or after the
    // release add nothing.
    wiggle(inBowl, 20);
    wiggle(wall, 4);
    EXPECT_FALSE(node("arrowMc").visible());
    game.release();
    wiggle(inBowl, 4);
    EXPECT_EQ(bowl().currentFrame(), 80);
    EXPECT_TRUE(node("arrowMc").visible());

    game.press(inBowl);
    // These 40 moves reach frame 120 with the mixer still held. The first of the next 6 reaches
    // 121 and ends the step, and the other 5 must have no effect.
    wiggle(inBowl, 40);
    EXPECT_EQ(held(), 42);
    wiggle(inBowl, 6);
    EXPECT_EQ(bowl().currentFrame(), 121);
    EXPECT_EQ(held(), 1);
    EXPECT_TRUE(node("arrowMc").visible());
    EXPECT_EQ(game.fake().audio.timesPlayed(Sound::mixer1), 5);
}

TEST_F(GuidedKitchenTest, APathNeedsOneStrokeThroughItsCheckpointsInOrder) {
    playTo(steptwo7);
    game.setHand(Hand::mouse);
    EXPECT_NE(game.stage().pointer().cursor(), Cursor::hidden);
    visit({1, 2, 3});
    game.press(wall);
    // Checkpoints touched out of turn are ignored without ending the stroke. 3 and 2 come too
    // early, 1 counts, 3 is again too early, and 2 counts.
    visit({3, 2, 1, 3, 2});
    EXPECT_EQ(clip("arrowClip.hit2").currentFrame(), 2);

    game.release();
    EXPECT_EQ(clip("arrowClip.hit1").currentFrame(), 1);
    game.press(wall);
    // The release wiped the progress. Had 1 and 2 been kept, this 3 would finish the path, but the
    // bowl must still be at frame 229. The full 1, 2, 3 that follows in the same press does finish
    // it.
    visit({3, 2, 3});
    EXPECT_EQ(bowl().currentFrame(), 229);

    visit({1, 2, 3});
    EXPECT_TRUE(bowl().playing());
    EXPECT_EQ(held(), 1);
    EXPECT_EQ(clip("arrowClip").currentFrame(), 1);
}

TEST_F(GuidedKitchenTest, TheStepAfterAPraiseComesThreeAndAHalfSecondsLater) {
    ASSERT_TRUE(player.playUntil([&] { return bowl().playing(); }));
    ASSERT_TRUE(game.advanceUntil([&] { return root.dreenbubble().visible(); }));
    const Milliseconds praised = game.now();
    // The next step puts its tool in the hand without a pick, so the hand no longer being empty
    // marks its start. Both ends of the delay are noticed on a frame, hence the tolerance of two
    // frames.
    ASSERT_TRUE(game.advanceUntil([&] { return held() != 1; }));
    EXPECT_NEAR(game.now() - praised, 3500, 2 * oneFrame);
    EXPECT_FALSE(root.dreenbubble().visible());
}

TEST_F(GuidedKitchenTest, TheBoxGivesFourEggsOneAtATime) {
    playTo(steptwo9);
    Clip& box = clip("mainClip.foodMc10");
    for (int egg = 1; egg <= 4; ++egg) {
        ASSERT_TRUE(game.advanceUntil([&] { return instruction() == 11; }));
        game.drag(game.centreOf(box), game.centreOf(bowl()));
        // A tap straight after the drop must not give another egg, as the box has to wait for
        // instruction 11 to return. The box shows the eggs taken: after the first it is at frame
        // 2, after the fourth at frame 5.
        game.tap(box);
        EXPECT_EQ(held(), 1);
        EXPECT_EQ(box.currentFrame(), egg + 1);
    }
    ASSERT_TRUE(game.advanceUntil([&] { return instruction() != 1; }));
    // The box stays in view after the fourth egg but no longer answers, so the offer of the next
    // part stays up.
    game.tap(box);
    EXPECT_EQ(instruction(), 12);
    EXPECT_TRUE(box.visible());
}

TEST_F(GuidedKitchenTest, AFullSpoonGoesOnlyIntoTheCupThatIsDue) {
    playTo(steptwo15);
    // The full spoon is held as frame 44 and this cup is not due, so the spoon must stay full and
    // in the hand.
    game.tap(node("topViewMc.topCup.c5"));
    EXPECT_EQ(held(), 44);
    playTo(steptwo17);
    for (int cup = 1; cup <= 6; ++cup) {
        EXPECT_EQ(clip(numbered("topViewMc.topCup.c", cup)).currentFrame(), 18) << cup;
    }
}

TEST_F(GuidedKitchenTest, TheOvenTakesItsTapsAndDropsInOrder) {
    playTo(steptwo17);
    Clip& oven = clip("mainClip.ovenMc");
    // A tap on this point of the oven is not the one asked for and must leave it at frame 1.
    game.tap(oven.toStage({0, -200}));
    EXPECT_EQ(oven.currentFrame(), 1);

    using State = std::pair<int, int>;  // the instruction, and the oven's frame
    std::vector<State> offers;
    // The callback notes the state before the player answers, so {26, 1} is the oven before its
    // first tap. Between {30, 4} and {31, 106} the oven clip runs on over many frames without a
    // further offer.
    player.onOffer = [&](const Move&) { offers.emplace_back(instruction(), oven.currentFrame()); };
    ASSERT_TRUE(player.playUntil([&] { return oven.currentFrame() == 109; })) << player.trouble();
    const std::vector<State> expected{{26, 1},   {27, 2},   {28, 2},   {29, 3},   {30, 4},
                                      {31, 106}, {32, 106}, {33, 107}, {34, 108}, {35, 108}};
    EXPECT_EQ(offers, expected);
    EXPECT_TRUE(node("mainClip.cupCakeMc").visible());
    EXPECT_EQ(clip("mainClip.cupCakeMc").currentFrame(), 2);
}

}  // namespace
}  // namespace whisk
