/*
 * Moves fingers and the mouse over a small table and compares the events that nodes receive, in
 * order, as one line of text. The fixture listens on the stage, where events from the nodes below
 * arrive, and notes each event's type and target. Presses and releases report at once, while moves
 * wait for a tick or for the release, so the tests tick between steps. Reading the text also
 * empties it, and each expectation covers only what has happened since the last reading.
 */
#include <gmock/gmock.h>

#include "runtime/pointer.h"
#include "runtime/scratch_artwork.h"

namespace whisk {
namespace {

// The handle is the right-hand fifth of the cup. The spoon is 300 long, but the drawer's window
// shows only its first 100.
constexpr const char* table = R"(
    <clip name="table">
      <group name="cup"><rect width="100" height="100"/><hit name="handle" box="80 0 20 100"/></group>
      <group name="drawer" x="200" window="0 0 100 100"><rect name="spoon" width="100" height="300"/></group>
      <rect name="egg" x="500" y="500" width="40" height="40"/>
    </clip>)";

class Pointing : public testing::Test {
public:
    Pointing() {
        for (const EventType type :
             {events::over, events::move, events::press, events::release, events::click}) {
            scope.listen(stage, type, this, &Pointing::note);
        }
        // Leaving is listened for on the cup itself, so the text tells of it for no other node.
        scope.listen(view.child("cup"), events::rollOut, this, &Pointing::note);
    }

    void note(Event& event) { heard_ += std::string(event.type) + ":" + event.target->name() + " "; }
    std::string heard() { return std::exchange(heard_, ""); }

    ScratchArtwork art{table};
    Stage& stage = art.stage();
    Pointer& pointer = stage.pointer();
    Clip& view = art.add("table");
    // Declared after the artwork and so destroyed first, which ends the listening while the stage
    // still exists.
    Scope scope{stage};

private:
    std::string heard_;
};

TEST_F(Pointing, EveryTapIsOverMovePressReleaseClickEvenWithAWobble) {
    for (const Pointer::Id finger : {1, 2}) {
        pointer.down(finger, {10, 10});
        // The wobble of a few units gives no move of its own and does not spoil the click. The
        // second finger gets the full sequence, though the first was over the same cup.
        pointer.moved(finger, {14, 12});
        art.tick();
        pointer.up(finger, {14, 13});
        EXPECT_EQ(heard(), "over:cup move:cup press:cup release:cup click:cup ");
    }
}

TEST_F(Pointing, EachEventOfAPressIsHitTestedAfresh) {
    // The cup vanishes during the first event, so the move and the press that follow find the bare
    // stage.
    scope.listen(view.child("cup"), events::over, [](Event& event) { event.currentTarget->hide(); });
    pointer.down(1, {10, 10});
    EXPECT_EQ(heard(), "over:cup move:stage press:stage ");
}

TEST_F(Pointing, GivesOneMoveATickAndTheLastBeforeTheRelease) {
    pointer.down(1, {10, 10});
    heard();
    pointer.moved(1, {30, 10});
    pointer.moved(1, {90, 10});
    // Of the two moves only the last, at 90, is reported, and the second tick adds nothing. Going
    // from the cup to its own handle is no rolling out.
    art.tick(2);
    EXPECT_EQ(heard(), "over:handle move:handle ");
    // The release comes after a move at its own place. It falls on another node than the press
    // did, so there is no click.
    pointer.up(1, {210, 10});
    EXPECT_EQ(heard(), "rollOut:cup over:spoon move:spoon release:spoon ");
}

TEST_F(Pointing, TheNewestFingerReleasesTheOneBeforeWithoutAClick) {
    pointer.down(1, {10, 10});
    heard();
    pointer.down(2, {510, 510});
    // The first finger was let go when the second came down, so its later moves and its lifting
    // are ignored, and the pointer stays pressed.
    pointer.moved(1, {50, 50});
    pointer.up(1, {50, 50});
    art.tick();
    EXPECT_EQ(heard(), "release:cup rollOut:cup over:egg move:egg press:egg ");
    EXPECT_TRUE(pointer.pressed());
}

TEST_F(Pointing, SaysNothingWhenSomethingAppearsUnderIt) {
    pointer.moved(Pointer::mouse, {700, 700});
    art.tick();
    heard();
    // The egg now covers 690 to 730 both ways and so lies under the resting mouse.
    view.child("egg").setPosition({690, 690});
    art.tick(3);
    EXPECT_EQ(heard(), "");
}

TEST_F(Pointing, ADraggedClipTakesMovesAndReleasesAndLetsTheRestThrough) {
    scope.startDrag(view.child("egg"));
    pointer.down(1, {10, 10});
    EXPECT_EQ(view.child("egg").position(), (Point{10, 10}));
    pointer.up(1, {10, 10});
    // The egg follows the pointer and receives the move and the release, while the hover and the
    // press go to the cup beneath it.
    EXPECT_EQ(heard(), "over:cup move:egg press:cup release:egg ");
}

TEST_F(Pointing, FindsItsTargetThroughWholesWindowsAndMasks) {
    // The spoon reaches this far down, but the drawer's window ends at 100.
    EXPECT_EQ(stage.targetAt({210, 150}), nullptr);
    view.child("cup").makeButton();
    // As a button the cup answers as a whole; otherwise its handle would be found here.
    EXPECT_EQ(stage.targetAt({90, 10}), &view.child("cup"));
    // The mask lies around 500, 500, far from the cup, so no point of the cup can be hit.
    view.child("cup").setMask(&view.child("egg"));
    EXPECT_EQ(stage.targetAt({90, 10}), nullptr);
    view.child("drawer").setPointerEnabled(false);
    EXPECT_EQ(stage.targetAt({210, 50}), nullptr);
}

TEST_F(Pointing, ListenersGoByPriorityAndMayStopOrRemoveEachOther) {
    std::string order;
    Node& cup = view.child("cup");
    // The fixture already listens with this same method, and the last line below still holds one
    // press: listening twice counts once.
    scope.listen(stage, events::press, this, &Pointing::note);
    const Handle removed = scope.listen(cup, events::press, [&](Event&) { order += 'r'; });
    const Handle stopping = scope.listen(cup, events::press, [&](Event& event) { event.stop(); });
    const auto first = [&](Event&) {
        order += 'f';
        removed.cancel();
    };
    // Priority 10 puts this ahead of the two added earlier. It removes the first of them before
    // its turn, so no 'r' is noted, and the second then stops the event before it reaches the
    // stage.
    scope.listen(cup, events::press, first, 10);

    pointer.down(1, {10, 10});
    EXPECT_EQ(order, "f");
    EXPECT_EQ(heard(), "over:cup move:cup ");
    stopping.cancel();
    pointer.down(1, {10, 10});
    EXPECT_EQ(heard(), "release:cup over:cup move:cup press:cup ");
}

}  // namespace
}  // namespace whisk
