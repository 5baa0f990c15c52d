/*
 * Steps clips through their frames and checks which scripts run, which children exist and where
 * they lie. The clips come from short XML texts, mostly the shared one below, and are put on the
 * stage by ScratchArtwork. Time passes only through its ticks, while direct jumps take effect at
 * once. Several tests let a script or binding change the tree in the middle of a frame change,
 * where the order of placing children and running scripts matters.
 */
#include <gmock/gmock.h>

#include "runtime/scratch_artwork.h"

namespace whisk {
namespace {

using testing::ElementsAre;

// The two bowls share a name but are separate placements: one inside a group on frames 1 and 2,
// the other directly in the kitchen on frame 3. Frame 4 has none.
constexpr const char* kitchen = R"(
    <clip name="kitchen" frames="4" labels="end:4">
      <hit name="floor" box="0 0 1 1" on="2"/>
      <group><place name="bowl" clip="bowl" on="1-2" x="10"/></group>
      <place name="bowl" clip="bowl" on="3"/>
      <hit name="lid" box="0 0 1 1"/>
    </clip>
    <clip name="bowl" frames="5"/>
    <clip name="wheel" frames="3" play="loop"/>
    <clip name="slider" frames="11">
      <hit name="knob" x="100" box="0 0 1 1"><key at="3" x="0"/><key at="7" x="40" ease="linear"/></hit>
    </clip>)";

TEST(Clip, RunsAScriptWheneverItsFrameIsEnteredAndOnlyThen) {
    ScratchArtwork art(kitchen);
    Clip& bowl = art.add("bowl");
    // Scripts have to run in a hidden clip as well.
    bowl.hide();
    std::vector<int> entered;
    for (int frame = 1; frame <= 5; ++frame) {
        bowl.setFrameScript(frame, [&] { entered.push_back(bowl.currentFrame()); });
    }
    // This enters 2. Going to 2 again enters nothing, and the clip stands still for the three
    // ticks. Playing then enters 3, 4 and 5 and stops there, so the next step does nothing, and
    // the final jump enters 1.
    bowl.nextFrame();
    bowl.gotoAndStop(2);
    art.tick(3);
    bowl.play();
    art.tick(10);
    bowl.nextFrame();
    bowl.gotoAndStop(1);
    EXPECT_THAT(entered, ElementsAre(2, 3, 4, 5, 1));
}

TEST(Clip, LoopsWhenItsFileSaysSo) {
    ScratchArtwork art(kitchen);
    Clip& wheel = art.add("wheel");
    // Four ticks from frame 1 pass through 2, 3, 1 and 2.
    art.tick(4);
    EXPECT_EQ(wheel.currentFrame(), 2);
}

TEST(Clip, KeepsAChildOverConsecutiveFramesAndStacksNewOnesInFileOrder) {
    ScratchArtwork art(kitchen);
    Clip& room = art.add("kitchen");
    // These two changes mark the bowl: a newly made one would be on frame 1 with x at 10.
    room.clip("bowl").gotoAndStop(3);
    room.clip("bowl").setX(99);

    room.nextFrame();
    EXPECT_EQ(room.clip("bowl").currentFrame(), 3);
    EXPECT_EQ(room.clip("bowl").x(), 99);
    // The floor first appears on frame 2 but stands first in the file, so it goes beneath the
    // children already there.
    EXPECT_EQ(room.children().front()->name(), "floor");

    room.nextFrame();
    // The second placement makes a new bowl, and the mark is gone. It is slipped in below the lid,
    // which follows it in the file.
    EXPECT_EQ(room.clip("bowl").currentFrame(), 1);
    EXPECT_EQ(room.children().back()->name(), "lid");

    room.gotoAndStop("end");
    EXPECT_EQ(room.find("bowl"), nullptr);
    EXPECT_THROW(room.gotoAndStop(5), ArtworkError);
}

TEST(Clip, StacksANewChildInItsPlaceWhenCodeHasRemovedTheOneBelow) {
    ScratchArtwork art(R"(
        <clip name="table" frames="2"><group name="cloth"/><group name="egg"/><group name="yolk" on="2"/></clip>)");
    Clip& table = art.add("table");
    // The egg is the yolk's neighbour below in the file, so the yolk's place has to be worked out
    // from what is left.
    table.child("egg").removeFromParent();
    table.nextFrame();
    EXPECT_EQ(table.children().back()->name(), "yolk");
}

TEST(Clip, StartsNewChildrenBeforeItsOwnScriptAndBindsOnlyWhileTheScopeLasts) {
    ScratchArtwork art(kitchen);
    std::vector<std::string> order;
    Scope scope(art.stage());
    for (const char* symbol : {"kitchen", "bowl"}) {
        // A binding sees the clip before its first frame's script is due, so a script set here for
        // frame 1 still runs as the clip is added.
        scope.bind(symbol,
                   [&](Clip& clip) { clip.setFrameScript(1, [&] { order.push_back(clip.symbol()); }); });
    }
    art.add("kitchen");
    // The second kitchen is made after the bindings have ended and so adds nothing to the order.
    scope.cancelAll();
    art.add("kitchen");
    EXPECT_THAT(order, ElementsAre("bowl", "kitchen"));
}

TEST(Clip, ANewChildThatTakesItToAnotherFrameLeavesItAsThatFrameHasIt) {
    ScratchArtwork art(R"(
        <clip name="room" frames="3"><place name="ball" clip="ball" on="2"/><place name="cat" clip="ball"/></clip>
        <clip name="ball" frames="2"/>)");
    Scope scope(art.stage());
    Clip* room = nullptr;
    scope.bind("ball", [&](Clip& ball) {
        ball.setFrameScript(1, [&] {
            // The cat is a "ball" too, and its script runs while the room is still being added and
            // the pointer is null.
            if (room != nullptr && room->currentFrame() == 2) {
                room->gotoAndStop(3);
            }
        });
    });
    room = &art.add("room");
    std::vector<int> entered;
    for (int frame = 1; frame <= 3; ++frame) {
        room->setFrameScript(frame, [&] { entered.push_back(room->currentFrame()); });
    }
    // Placing the ball on frame 2 sends the room on to 3 before frame 2 is finished. The script of
    // 2 must then be skipped and the ball be gone, leaving only the cat.
    room->gotoAndStop(2);
    EXPECT_THAT(entered, ElementsAre(3));
    ASSERT_EQ(room->children().size(), 1U);
    EXPECT_EQ(room->children().front()->name(), "cat");
}

TEST(Clip, SurvivesAScriptThatRemovesIt) {
    ScratchArtwork art(kitchen);
    Clip& room = art.add("kitchen");
    // The bowl is not on the kitchen's last frame, so its own script takes it off the stage while
    // that script is still running.
    room.clip("bowl").setFrameScript(2, [&] { room.gotoAndStop("end"); });
    room.clip("bowl").play();
    art.tick(3);
    EXPECT_EQ(room.currentLabel(), "end");
}

TEST(Clip, MovesAChildByItsKeysOnTopOfWhereCodePutIt) {
    ScratchArtwork art(kitchen);
    Clip& slider = art.add("slider");
    slider.child("knob").setX(200);
    // Keys are offsets from where the code put the knob. Frame 4 is a quarter of the way from the
    // key at 3 to the key at 7, which gives 200 + 40 / 4 = 210. After the last key the offset of
    // 40 stays.
    for (const auto& [frame, x] : {std::pair(1, 200), {4, 210}, {7, 240}, {11, 240}}) {
        slider.gotoAndStop(frame);
        EXPECT_DOUBLE_EQ(slider.child("knob").toStage().x, x) << "frame " << frame;
    }
}

}  // namespace
}  // namespace whisk
