/*
 * Plays the doughnut screens from bg23 to bg28 and checks what each one offers, sounds and
 * refuses. One test runs the whole chain; the others that use the game jump straight to one
 * screen, where the hint-following player, touches by hand or a stall bring about the moment in
 * question. The outcome is read from clip frames, the thing on the pointer and the hint. Entering
 * a screen clears the heard effects, so counts begin there. The artwork test needs no game and
 * draws the tin on a bare stage.
 */
#include "chain_fixture.h"
#include "runtime/library.h"
#include "screens/kitchen/preparation/preparation_chains.h"
#include "support/test_stage.h"

namespace whisk {
namespace {

using DoughnutChain = ChainFixture;

TEST_F(DoughnutChain, EveryRowComesInOrderByTouchAndByMouse) {
    using enum Sound;
    // A course stands under the screen it leads to, so the offers beside bg24 are made on bg23.
    // "item4@57" means that item4 was hinted to an empty hand while the step clip stood on frame
    // 57; what is hinted during a carry is left out. A sound listed with 0 must stay unheard on
    // that screen.
    const std::vector<Course> courses{
        {Label::bg24,
         {"item4@1", "item1@1", "item4@57", "item2@57", "item4@118", "item3@118"},
         {{powder2, 6}, {click, 6}, {effects, 1}}},
        {Label::bg25,
         {"item1@1", "item2@41", "item2@81", "item2@121", "item2@160", "item3@201", "item4@257", "item5@402",
          "item6@464", "item7@529", "item9@592", "item10@629", "item11@683"},
         {{egg, 4}, {mixer1, 2}, {powder, 12}, {blender, 2}, {effects, 1}}},
        {Label::bg26, {"item1@1", "item2@40"}, {{click, 2}, {effects, 1}}},
        {Label::bg27,
         {"hit@1", "item1@2", "hit@3", "hit1@4", "hit121@107", "hit@107", "item2@112", "hit1@113"},
         {{OvenOpen, 2}, {OvenClose, 2}, {ovanrun, 1}, {click, 0}, {effects, 0}}},
        {Label::bg28, {"item1@1", "item2@2", "item3@3", "item4@4", "item5@5"}, {{starMc, 6}, {effects, 0}}}};
    expectCourses(Label::bg23, courses);
}

TEST_F(DoughnutChain, TheScissorsOpenTheMarkedPacketAndIgnoreTheBowl) {
    enter(Label::bg23);
    const Clip& packet = clip("item1");
    EXPECT_FALSE(packet.child("arrow1").visible());
    playToCarrying("item4");
    EXPECT_TRUE(packet.child("arrow1").visible());
    EXPECT_EQ(hinted(), "item1");
    hand.tap(TestStage::centreOf(clip("bowl")));
    EXPECT_EQ(carried(), "item4");
    EXPECT_EQ(clip("bowl").currentFrame(), 1);

    // The cut takes the scissors off the pointer and hides them while the packet plays to frame
    // 15. They show again by the time item1 is carried, and the mark has then moved on to the next
    // packet, item2.
    hand.tap(TestStage::centreOf(packet));
    game.advance(700);
    EXPECT_EQ(packet.currentFrame(), 15);
    EXPECT_FALSE(clip("item4").visible());
    playToCarrying("item1");
    EXPECT_TRUE(clip("item4").visible());
    EXPECT_TRUE(clip("item2").child("arrow1").visible());
    EXPECT_EQ(hinted(), "bowl");
}

TEST_F(DoughnutChain, OnlyTheEmptySpoonDipsAndOnlyTheLoadedOneGoesIntoTheBowl) {
    enter(Label::bg24);
    playToCarrying("item9");
    EXPECT_EQ(clip("item2").currentFrame(), 5) << "the carton is empty";
    const Clip& bowl = clip("bowl");
    const Point onJar = TestStage::centreOf(clip("item8"));
    hand.tap(TestStage::centreOf(bowl));
    EXPECT_EQ(hinted(), "item8");

    hand.tap(onJar);
    // The wait below would end at once if the spoon were still carried, so this proves that the
    // dip took it off the pointer first.
    ASSERT_EQ(carried(), "");
    ASSERT_TRUE(game.advanceUntil([&] { return carried() == "item9"; }));
    EXPECT_EQ(hintTip(game.stage()), bowl.position());
    // A second dip with the loaded spoon must change nothing: the bowl still waits on 592, the
    // frame on which item9 was offered.
    hand.tap(onJar);
    EXPECT_EQ(carried(), "item9");
    EXPECT_EQ(bowl.currentFrame(), 592);
    hand.tap(TestStage::centreOf(bowl));
    EXPECT_TRUE(bowl.playing());
}

TEST_F(DoughnutChain, EachMoveOverTheTinButtersOneFrameAndTheRingsFillInOrder) {
    enter(Label::bg25);
    playToCarrying("item1");
    const Clip& tin = clip("bowl");
    const auto rub = [this](Point at, int moves) {
        for (int move = 0; move < moves; ++move) {
            // The offset swings between 0 and 20, so that successive moves of one rub end on
            // different points.
            game.move(at + Point{move % 2 * 20.0, 0});
        }
    };
    rub({150, 250}, 5);
    EXPECT_EQ(tin.currentFrame(), 1);
    // From frame 1, seven moves over the tin give frame 8; the five moves before, away from the
    // tin, count for nothing.
    rub(tin.position(), 7);
    hand.lift();
    game.advance(500);
    EXPECT_EQ(tin.currentFrame(), 8) << "neither a release nor time rubs";
    EXPECT_EQ(carried(), "item1");
    game.setHand(Hand::mouse);
    // Frame 40 is 32 moves on from frame 8. The moves left over find the brush gone from the
    // pointer and must not push the tin further.
    rub(tin.position(), 40);
    EXPECT_EQ(tin.currentFrame(), 40);
    EXPECT_EQ(carried(), "");

    const int praise = root.dreenbubble().currentFrame();
    for (const char* ring : {"s1", "s2", "s3", "s4"}) {
        playToCarrying("item2");
        EXPECT_EQ(tin.clip(ring).currentFrame(), 1) << ring;
        hand.tap(tin.position());
        EXPECT_TRUE(tin.clip(ring).playing()) << ring;
        // Read straight after the drop, so it holds for the fourth ring too: the sound comes
        // within the 800 ms that follow the last drop, and the praise bubble keeps its frame.
        EXPECT_EQ(timesHeard(Sound::effects), 0);
        game.advance(800);
    }
    EXPECT_EQ(timesHeard(Sound::effects), 1);
    EXPECT_EQ(root.dreenbubble().currentFrame(), praise);
}

// The rub steps the tin one frame a move, so each of its frames must look buttered a little more.
TEST(RingTinArtwork, EveryMoveOfTheBrushShowsOnTheTin) {
    constexpr int butteredFrame = 40;
    TestStage test;
    Stage& stage = test.stage();
    timePreparationClips(stage.library());
    Clip& tin = stage.library().addClip(stage, "Symbol12copy_1481");
    tin.setPosition({640, 500});
    const auto look = [&](int frame) {
        tin.gotoAndStop(frame);
        return stage.snapshot(320, 192).pixels;
    };
    auto before = look(1);
    // Compares 39 neighbouring pairs, from 1 with 2 up to 39 with 40, and keeps each picture for
    // the next round.
    for (int frame = 2; frame <= butteredFrame; ++frame) {
        const auto after = look(frame);
        EXPECT_TRUE(after != before) << "frame " << frame;
        before = after;
    }
}

TEST_F(DoughnutChain, AStallDuringTheSlideInLeavesTheHintOnTheDoughnut) {
    enter(Label::bg27);
    game.stall(5000);
    // The name comes from what lies under the hint's tip, so a hint left at a point the doughnut
    // had merely passed would not give item1.
    EXPECT_EQ(hinted(), "item1");
}

TEST_F(DoughnutChain, ThePlateWaitsBeforeItsFirstOfferAndForTheSprinkles) {
    enter(Label::bg27);
    game.advance(2800);
    hand.tap(TestStage::centreOf(clip("item1")));
    EXPECT_EQ(carried(), "");
    game.advance(200);
    EXPECT_EQ(hinted(), "item1");

    const Point onPlate = TestStage::centreOf(clip("bowl"));
    for (int number = 1; number <= 4; ++number) {
        playToCarrying("obj");
        // The first four things are carried under the one name "obj", and the frame tells which of
        // them it is. The fifth goes by its own name.
        EXPECT_EQ(clip("obj").currentFrame(), number);
        hand.tap(onPlate);
    }
    playToCarrying("item5");
    hand.tap(onPlate);
    const Milliseconds dropped = game.now();
    EXPECT_TRUE(clip("bowl").playing());
    ASSERT_TRUE(game.advanceUntil([&] { return root.currentLabel() == Label::bg28; }));
    // The time runs from the drop of the last item, so the playing of the plate is part of the
    // 2500 ms.
    EXPECT_NEAR(game.now() - dropped, 2500, 100);
}

}  // namespace
}  // namespace whisk
