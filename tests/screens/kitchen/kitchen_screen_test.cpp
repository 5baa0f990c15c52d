// The kitchen mechanism and the step clips, on the cheesecake's kitchen.
#include "screens/kitchen/kitchen_screen.h"

#include <gmock/gmock.h>

#include <set>

#include "screens/kitchen/kitchen_fixture.h"

namespace whisk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point midAir{640, 120};

class KitchenTest : public KitchenFixture {
protected:
    KitchenTest() : KitchenFixture(Label::Lev5) {}
};

TEST_F(KitchenTest, OnlyTheArmedItemIsPickedAndOnlyItsTargetTakesIt) {
    playToHint(2);
    game.tap(part("gy2"));
    game.tap(part("bww"));
    EXPECT_EQ(carried(), 1);
    EXPECT_THAT(heard(), IsEmpty());

    game.tap(part("gy1"));
    EXPECT_THAT(heard(), ElementsAre("click"));
    EXPECT_FALSE(part("gy1").visible());
    game.drag(TestStage::centreOf(part("bww")), midAir);
    game.advance(3000);
    EXPECT_EQ(carried(), 2);
    EXPECT_EQ(hint(), 36);
    EXPECT_EQ(view().child("dragMc").position(), midAir);
    EXPECT_EQ(game.stage().pointer().cursor(), Cursor::hidden);
    EXPECT_EQ(part("bww").currentFrame(), 1);
    EXPECT_THAT(heard(), IsEmpty());

    // It drops on contact, without a release.
    game.press(midAir);
    game.glide(TestStage::centreOf(part("gy2")));
    EXPECT_EQ(carried(), 1);
    EXPECT_EQ(hint(), 1);
    EXPECT_EQ(view().child("dragMc").x(), 1600);
    EXPECT_NE(game.stage().pointer().cursor(), Cursor::hidden);
    game.release();
    timeUntil([&] { return hint() == 3; });
    EXPECT_THAT(heard(), ElementsAre("click", "scissors"));
}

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
    Scope scope(game.stage());
    Kitchen kitchen(root, scope, view(), *findKitchen(Label::Lev5));
    std::set<int> pictures;
    for (int dream = 0; dream < 100; ++dream) {
        kitchen.dreamFun1();
        pictures.insert(view().clip("Dbubble").currentFrame());
        Clip& scene = view().clip("Dbubble.scene");
        ASSERT_TRUE(scene.currentFrame() == 1 && scene.playing());
        scene.gotoAndStop(scene.totalFrames());
    }
    EXPECT_THAT(pictures, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(KitchenTest, EachTouchWorksTheOvenOnceAndItsTimerSoundsAlone) {
    playToHint(51);
    const Point handle = TestStage::centreOf(view().child("arrow.btn2"));
    game.tap(handle);
    game.tap(handle);
    EXPECT_EQ(part("oven1").currentFrame(), 2);
    EXPECT_THAT(heard(), ElementsAre("click", "OvenOpen"));

    playToHint(53);
    game.tap(view().child("arrow.btn2"));
    const FakeAudio& audio = game.fake().audio;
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
    heard();
    ASSERT_TRUE(player.playUntil([&] { return view().child("done_bt1").visible(); })) << player.trouble();
    EXPECT_THAT(heard(), IsEmpty());

    game.setHand(Hand::mouse);
    game.advance(1000);
    game.glide(TestStage::centreOf(view().child("done_bt1")));
    EXPECT_EQ(root.currentLabel(), Label::Lev5);
    game.tap(view().child("done_bt1"));
    EXPECT_EQ(root.currentLabel(), Label::deco3);
}

TEST_F(KitchenTest, ASecondVisitStartsClean) {
    playToHint(38);
    enter();
    EXPECT_EQ(view().clip("cookMc3").currentLabel(), "end");
    EXPECT_FALSE(view().child("Dbubble").visible());
    EXPECT_FALSE(view().child("done_bt1").visible());
    EXPECT_EQ(game.stage().pointer().dragged(), nullptr);
    EXPECT_NE(game.stage().pointer().cursor(), Cursor::hidden);

    timeUntil([&] { return hint() != 1; });
    EXPECT_EQ(hint(), 2);
    game.tap(part("gy1"));
    game.tap(part("gy2"));
    timeUntil([&] { return hint() == 3; });
    EXPECT_THAT(heard(), ElementsAre("panel", "click", "click", "scissors"));
}

}  // namespace
}  // namespace whisk
