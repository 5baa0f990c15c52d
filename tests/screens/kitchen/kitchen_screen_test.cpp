// The kitchen mechanism and the step clips: on all three kitchens where they begin alike, else on the
// cheesecake's.
#include "screens/kitchen/kitchen_screen.h"

#include <gmock/gmock.h>

#include <set>

#include "screens/kitchen/kitchen_fixture.h"

namespace whisk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks the mechanism that the kitchens share: offers, carries, drops, the praise bubble, the
// oven timer and leaving the screen. KitchenTest looks at single rules in the Lev5 kitchen, while
// EveryKitchen plays the first carry of three kitchens from a table and then enters each a second
// time. Tests let the player reach a known hint and then touch things themselves. They compare the
// frames of the hint and of the held clip with the effects heard since the log was last emptied.
// The point is a free spot where a press or release hits no target.
constexpr Point midAir{640, 120};

class KitchenTest : public KitchenFixture {
protected:
    KitchenTest() : KitchenFixture(Label::Lev5) {}
};

// Each wait starts where the one before ended, so the delays add up: 800 ms to the bubble, 3000 to
// the next stage, 200 until the bubble is gone and 300 to the new hint, 4300 in all.
TEST_F(KitchenTest, AStageEndsWithTheBubbleAndTheNextFollowsInTime) {
    playToHint(37);
    game.tap(part("bww"));
    timeUntil([&] { return part("bww").currentFrame() == 58; });
    const Node& bubble = view().child("Dbubble");
    EXPECT_NEAR(timeUntil([&] { return bubble.visible(); }), 800, slack);
    EXPECT_NEAR(timeUntil([&] { return stage() == 2; }), 3000, slack);
    EXPECT_NEAR(timeUntil([&] { return !bubble.visible(); }), 200, slack);
    EXPECT_NEAR(timeUntil([&] { return hint() == 4; }), 300, slack);
    EXPECT_THAT(heard(), ElementsAre("click", "powder2", "panel", "panel"));
}

TEST_F(KitchenTest, TheBubbleShowsAllItsPicturesInTimeAndPlaysEachFromItsStart) {
    // The scope is declared before the kitchen that is given it, so it is destroyed after it.
    Scope scope(game.stage());
    Kitchen kitchen(root, scope, view(), *findKitchen(Label::Lev5));
    std::set<int> pictures;
    for (int dream = 0; dream < 100; ++dream) {
        kitchen.dreamFun1();
        pictures.insert(view().clip("Dbubble").currentFrame());
        Clip& scene = view().clip("Dbubble.scene");
        ASSERT_TRUE(scene.currentFrame() == 1 && scene.playing());
        // Leaves the scene stopped on its last frame. The next dream then has to rewind and
        // restart it, even when the same picture comes up twice running.
        scene.gotoAndStop(scene.totalFrames());
    }
    EXPECT_THAT(pictures, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(KitchenTest, EachTouchWorksTheOvenOnceAndItsTimerSoundsAlone) {
    playToHint(51);
    // The point is kept so that both taps land on the same spot, whatever the first one changes.
    // The second must neither move the oven past frame 2 nor add a sound.
    const Point handle = TestStage::centreOf(view().child("arrow.btn2"));
    game.tap(handle);
    game.tap(handle);
    EXPECT_EQ(part("oven1").currentFrame(), 2);
    EXPECT_THAT(heard(), ElementsAre("click", "OvenOpen"));

    playToHint(53);
    game.tap(view().child("arrow.btn2"));
    const FakeAudio& audio = game.fake().audio;
    // The timer starts at oven frame 14, with the click already silenced, and stops at frame 103.
    // The next hint follows half a second after the oven clip itself has stopped, not after the
    // sound.
    timeUntil([&] { return audio.sounding(Sound::timesound); });
    EXPECT_EQ(part("oven1").currentFrame(), 14);
    EXPECT_FALSE(audio.sounding(Sound::click));
    timeUntil([&] { return !audio.sounding(Sound::timesound); });
    EXPECT_EQ(part("oven1").currentFrame(), 103);
    timeUntil([&] { return !part("oven1").playing(); });
    EXPECT_NEAR(timeUntil([&] { return hint() == 54; }), 500, slack);
}

TEST_F(KitchenTest, CooksInSilenceAndIsLeftOnlyByAPressOnTheDoneButton) {
    root.sndVar = true;
    // Drops what was heard on the way in, so that the silence checked below covers the whole
    // cooking.
    heard();
    ASSERT_TRUE(player.playUntil([&] { return view().child("done_bt1").visible(); })) << player.trouble();
    EXPECT_THAT(heard(), IsEmpty());

    game.setHand(Hand::mouse);
    game.advance(1000);
    // Passing over the button with the mouse must not leave the kitchen; that takes the tap below.
    game.glide(TestStage::centreOf(view().child("done_bt1")));
    EXPECT_EQ(root.currentLabel(), Label::Lev5);
    game.tap(view().child("done_bt1"));
    EXPECT_EQ(root.currentLabel(), Label::deco3);
}

/// The first carry of each kitchen: a cutter goes onto a pack, whose cut brings the next offer.
struct FirstCut {
    Label kitchen;
    std::string cutter;
    std::string pack;          ///< not armed while the cutter is offered
    std::string elsewhere;     ///< the target of another row
    std::string cutterGoesTo;  ///< the pack itself, or the drop area beside it
    // The frame of the hint while the cutter is held, which differs from kitchen to kitchen.
    int carriedHint;
};

class EveryKitchen : public KitchenFixture, public testing::WithParamInterface<FirstCut> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so it can already be read in the
    // constructor.
    EveryKitchen() : KitchenFixture(GetParam().kitchen) {}

    /// On the current stage, or else on the screen.
    Node& thing(const std::string& name) {
        // A target may belong to the stage or to the screen around it. For "arrow.hit1" the search
        // on the stage finds nothing and the view supplies it.
        Node* onStage = view().clip(recipe.kitchenClip).find(name);
        return onStage != nullptr ? *onStage : view().child(name);
    }
};

TEST_P(EveryKitchen, TakesOnlyWhatIsOfferedOnlyWhereItGoesAndStartsCleanOnASecondVisit) {
    const FirstCut& cut = GetParam();
    // The second round repeats everything after the kitchen was left with a pack in the hand, so a
    // leftover carry, sound or hint would fail it.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        playToHint(2);
        EXPECT_EQ(stage(), 1);
        // Neither the pack nor the target of another row is on offer yet, so both taps must be
        // silent and leave the hand empty.
        game.tap(part(cut.pack));
        game.tap(part(cut.elsewhere));
        EXPECT_EQ(carried(), 1);
        EXPECT_THAT(heard(), IsEmpty());

        game.tap(part(cut.cutter));
        EXPECT_THAT(heard(), ElementsAre("click")) << "one touch, one pick";
        EXPECT_FALSE(part(cut.cutter).visible());
        // Pressed on the target of another row and let go in mid-air, it stays in the hand.
        game.drag(TestStage::centreOf(part(cut.elsewhere)), midAir);
        // A long wait shows that the carry does not run out: the cutter stays where it was let go,
        // with its hint up.
        game.advance(3000);
        EXPECT_EQ(carried(), 2);
        EXPECT_EQ(hint(), cut.carriedHint);
        EXPECT_EQ(view().child("dragMc").position(), midAir);
        EXPECT_EQ(game.stage().pointer().cursor(), Cursor::hidden);
        EXPECT_EQ(part(cut.pack).currentFrame(), 1);
        EXPECT_THAT(heard(), IsEmpty());

        // It drops on contact, without a release.
        game.press(midAir);
        game.glide(TestStage::centreOf(thing(cut.cutterGoesTo)));
        EXPECT_EQ(carried(), 1);
        EXPECT_EQ(hint(), 1);
        // The empty held clip is parked at x 1600, so it no longer follows the pointer, and the
        // normal cursor returns.
        EXPECT_EQ(view().child("dragMc").x(), 1600);
        EXPECT_NE(game.stage().pointer().cursor(), Cursor::hidden);
        game.release();
        timeUntil([&] { return hint() == 3; });
        EXPECT_THAT(heard(), ElementsAre("click", "scissors"));

        // The kitchen is left with the opened pack in the hand, and entered again.
        game.tap(part(cut.pack));
        ASSERT_EQ(carried(), 3);
        // Entering again with the pack still held must clear the hand, the drag and the hidden
        // cursor, none of which was ended by a drop.
        enter();
        EXPECT_EQ(view().clip(recipe.kitchenClip).currentLabel(), "end");
        EXPECT_FALSE(view().child("Dbubble").visible());
        EXPECT_FALSE(view().child("done_bt1").visible());
        EXPECT_EQ(carried(), 1);
        EXPECT_EQ(game.stage().pointer().dragged(), nullptr);
        EXPECT_NE(game.stage().pointer().cursor(), Cursor::hidden);
    }
}

// In Lev5 and Lev4 the cutter goes onto the pack itself, so the pack's name stands twice. In Lev3
// it goes to a separate drop area.
INSTANTIATE_TEST_SUITE_P(, EveryKitchen,
                         testing::Values(FirstCut{Label::Lev5, "gy1", "gy2", "bww", "gy2", 36},
                                         FirstCut{Label::Lev4, "gt1", "gt2", "bww", "gt2", 25},
                                         FirstCut{Label::Lev3, "ng1", "ng2", "bw1", "arrow.hit1", 4}),
                         [](const auto& test) { return std::string(nameOf(test.param.kitchen)); });

}  // namespace
}  // namespace whisk
