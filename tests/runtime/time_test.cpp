/*
 * Drives the stage's clock by hand and checks what a Scope has running on it: timers, tick
 * handlers, listeners, tweens and transitions. Nothing waits for real time; a test starts
 * something, moves the clock on and looks at the box or at the recorded callbacks. The box is 100
 * wide and centred on its own origin, so at rest its bounds begin at -50.
 */
#include <gmock/gmock.h>

#include "runtime/pointer.h"
#include "runtime/scratch_artwork.h"
#include "runtime/shapes.h"

namespace whisk {
namespace {

using testing::ElementsAre;

class Time : public testing::Test {
protected:
    // Goes in steps of at most 10 ms and shortens the last to land exactly on the end: 25 ms
    // become 10, 10 and 5.
    void advance(Milliseconds length) {
        for (const Milliseconds end = stage.now() + length; stage.now() < end;) {
            stage.advanceTo(std::min(end, stage.now() + 10));
        }
    }

    ScratchArtwork art{""};
    Stage& stage = art.stage();
    Scope scope{stage};
    Node& box = stage.add<Rectangle>(Rect{-50, -50, 100, 100}, white);
};

TEST_F(Time, RunsTimersInTheOrderTheyAreDueAndDoesNotMakeUpForAStall) {
    std::string heard;
    scope.after(30, [&] { heard += 'b'; });
    scope.after(20, [&] { heard += 'a'; });
    scope.every(100, [&] { heard += 'e'; });
    scope.onTick([&] { heard += 't'; });
    // One jump past all three due times: the timer for 20 comes before that for 30, though it was
    // set later, and the repeating one is heard once instead of fifty times. A millisecond later
    // nothing more is due.
    stage.advanceTo(5000);
    stage.advanceTo(5001);
    EXPECT_EQ(heard, "abet");
}

TEST_F(Time, EndsEverythingWithItsScope) {
    int calls = 0;
    {
        Scope visit(stage);
        visit.after(50, [&] { ++calls; });
        visit.onTick([&] { ++calls; });
        visit.listen(stage, events::activate, [&](Event&) { ++calls; });
        visit.tween(box, {.x = 100, .onComplete = [&] { ++calls; }});
        visit.zoomIn(box);
        visit.startDrag(box);
        visit.hidePointer();
    }
    // The inner scope is gone by now. The time that passes and the notice below would set off
    // whatever it had left behind.
    advance(2000);
    stage.notify(events::activate);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(box.stageBounds(), (Rect{-50, -50, 100, 100}));
    EXPECT_EQ(stage.pointer().dragged(), nullptr);
    EXPECT_EQ(stage.pointer().cursor(), Cursor::arrow);
}

TEST_F(Time, ANewTweenTakesOverJustItsOwnPropertiesAndEndsExactly) {
    std::vector<int> completed;
    scope.tween(box, {.x = 0.1, .y = 0.7, .onComplete = [&] { completed.push_back(1); }});
    scope.tween(box, {.alpha = 0, .onComplete = [&] { completed.push_back(2); }});
    advance(300);
    // Takes x from the first tween and alpha from the second. The first still has y to move, so it
    // completes later than this one; the second has nothing left and never reports.
    scope.tween(box,
                {.x = -75.3, .alpha = 0.58, .seconds = 0.2, .onComplete = [&] { completed.push_back(3); }});
    advance(1000);
    EXPECT_EQ(box.position(), (Point{-75.3, 0.7}));
    EXPECT_EQ(box.alpha(), 0.58);
    EXPECT_THAT(completed, ElementsAre(3, 1));
}

TEST_F(Time, AYoyoRestsBetweenItsRunsAndComesBack) {
    // A run takes one second, so the checks fall at 500 ms (halfway), 1100 (resting at 100 until
    // 1200), 1450 (a quarter of the way back) and 3450 (home).
    scope.tween(box, {.x = 100, .ease = Ease::linear, .repeat = 1, .yoyo = true, .repeatDelay = 0.2});
    for (const auto& [length, x] : {std::pair(500, 50), {600, 100}, {350, 75}, {2000, 0}}) {
        advance(length);
        EXPECT_NEAR(box.x(), x, 1e-9);
    }
}

TEST_F(Time, TransitionsEndOnThePlacementWhateverTheyInterrupted) {
    box.setPosition({300, 200});
    box.setScale(2);
    const Rect placed = box.stageBounds();

    // Each transition cuts off the one before. Were the interrupted place or size taken as the
    // goal, the box would come to rest somewhere other than where it was placed.
    scope.zoomOut(box);
    advance(100);
    scope.flyIn(box, StartPoint::right);
    EXPECT_EQ(box.stageBounds().x, stageRect.width);
    advance(100);
    scope.flyIn(box, StartPoint::top);
    scope.photoIn(box);
    EXPECT_EQ(box.stageBounds().bottom(), 0);
    advance(1000);
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.stageBounds(), placed);

    scope.zoomOut(box);
    advance(1000);
    EXPECT_FALSE(box.visible());
    // Hidden, but with its size and place restored, so that showing it again needs no repair.
    EXPECT_EQ(box.stageBounds(), placed);
}

TEST_F(Time, AReversedTransitionGoesBackFromWhereItWas) {
    const auto width = [&] { return box.stageBounds().width; };
    scope.zoomIn(box);
    advance(100);
    const double partly = width();
    scope.zoomOut(box);
    // No time has passed since the reversal, so the width must not have jumped.
    EXPECT_NEAR(width(), partly, 1e-9);
    advance(50);
    const double less = width();
    EXPECT_LT(less, partly);
    scope.zoomIn(box);
    EXPECT_NEAR(width(), less, 1e-9);
    advance(1000);
    EXPECT_EQ(box.stageBounds(), (Rect{-50, -50, 100, 100}));
}

}  // namespace
}  // namespace whisk
