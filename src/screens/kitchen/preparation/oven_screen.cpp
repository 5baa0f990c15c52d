/*
 * Runs the baking as a chain of stops on the oven's clip. Each stop calls reach, which arms the
 * one hotspot or dish that can move the oven on; touching it, or dropping the dish in its area,
 * plays the clip to the next stop. The path is: open the door, put the dish in, shut it, start,
 * bake, stop, open, take the dish out, and shut, which ends the screen. The countdown runs on a
 * timer of its own beside the clip.
 */
#include "screens/kitchen/preparation/oven_screen.h"

#include <string>

#include "runtime/text/text_field.h"
#include "shell/game_root.h"

namespace whisk {
namespace {

constexpr Milliseconds flyInDelay = 500;
// The flight takes one second, so the oven rests for another before the hand and the dish appear,
// 2.5 seconds after the screen opens.
constexpr Milliseconds firstOfferDelay = 2000;  ///< from the start of the flight
constexpr Milliseconds countdownStep = 300;
constexpr double bakedDishGrowth = 0.5;

// Where the hand stands, from the oven.
constexpr Point atShutDoor{50, -100};
constexpr Point atHotDoor{50, -30};
constexpr Point atOpenDoor{-200, -50};
constexpr Point atRack{-10, -100};
// From the dish.
constexpr Point aboveDish{0, -200};

Transition springIn(Effect effect) {
    return {.effect = effect, .startPoint = StartPoint::left, .seconds = 1, .ease = Ease::elasticInOut};
}

}  // namespace

const StepClips<OvenScreen::State>& OvenScreen::clips() {
    using enum Sound;
    // A stop is the frame on which its step is reported, and playing on starts one frame later:
    // the bake, for one, runs from frame 5 to 107.
    static const StepClips<State> table{
        {.symbol = "Symbol11_1495",
         .delay = atOnce,
         .segments = {{.stop = 2, .cues = {cue(2, OvenOpen)}, .step = State::openAndEmpty},
                      {.stop = 3, .step = State::dishInside},
                      {.stop = 4, .cues = {cue(4, OvenClose)}, .step = State::ready},
                      {.stop = 107, .cues = {alone(6, ovanrun), silence(105)}, .step = State::baked},
                      {.stop = 112, .cues = {cue(112, OvenOpen)}, .step = State::openAndBaked},
                      {.stop = 113, .step = State::dishOut},
                      {.stop = 116, .cues = {cue(116, OvenClose)}, .step = State::shut}}}};
    return table;
}

OvenScreen::OvenScreen(GameRoot& root) : ChainScreen(root) {
    // Lets the base class's destructor stop the long sounds if the player leaves during the bake.
    noteMachines(clips());
    bindClips(root_, scope_, clips(), [this](State state) { reach(state); });
    open(nameOf(Label::bg26));
    for (const char* name : {"ovan", "item1", "item3"}) {
        view().child(name).hide();
    }
    armDoor("hit");
    scope_.after(flyInDelay, [this] { twenf25(); });
}

void OvenScreen::twenf25() {
    root_.stop_mc().show();
    scope_.transition(ovan(), springIn(Effect::fly));
    scope_.after(firstOfferDelay, [this] {
        root_.stop_mc().hide();
        raiseHand(ovan(), atShutDoor);
        dishSpring_ = scope_.transition(view().child("item1"), springIn(Effect::zoom));
    });
}

void OvenScreen::reach(State state) {
    switch (state) {
        case State::openAndEmpty:
            startfun25();
            break;
        case State::dishInside:
            armDoor("hit");
            break;
        case State::ready:
            handfun1();
            armTap(ovan().child("hit1"), [this] { clickfun121(); });
            break;
        case State::baked:
            armTap(ovan().child("hit121"), [this] { clickfun1212(); });
            break;
        case State::openAndBaked:
            startfun251();
            break;
        case State::dishOut:
            armDoor("hit1");
            break;
        case State::shut:
            finalfunkk();
            break;
    }
}

// The old listeners are cancelled before the touch is handled, so playing on may reach a stop at
// once and arm the next hotspot from inside this call. From frame 3 it lands on 4, and reach arms
// the start control before playOn returns.
void OvenScreen::armDoor(std::string_view hotspot) {
    armTap(ovan().child(hotspot), [this] { playOn(ovan()); });
}

void OvenScreen::finalfunkk() {
    interstitialEnd(atOnce, Label::bg27);
}

void OvenScreen::startfun25() {
    Clip& dish = view().clip("item1");
    // A quick player opens the door while the dish is still springing in.
    dishSpring_.cancel();
    // The cancelled spring would otherwise leave the dish at whatever size it had reached.
    dish.setScale(1);
    raiseHand(dish, aboveDish);
    armTap(dish, [this, &dish] {
        dish.child("sh").hide();
        raiseHand(ovan(), atRack);
        itemfun25(dish, "bowlhit", [this] { playOn(ovan()); });
    });
}

void OvenScreen::startfun251() {
    Clip& dish = ovan().clip("item2");
    raiseHand(ovan(), atRack);
    arm(dish, [this, &dish] {
        // Grows the dish by a fixed amount, not by a factor: from a scale of 1 it goes to 1.5.
        dish.setScale(dish.scale().x + bakedDishGrowth);
        raiseHand("coolingPlace");
        itemfun25(dish, "place", [this] {
            view().child("item3").show();
            ovan().nextFrame();
        });
    });
}

void OvenScreen::itemfun25(Clip& dish, std::string_view area, const Callback& dropped) {
    carry(dish);
    // Moves are tested as well as releases, so the dish goes in as soon as it touches the area,
    // still held or not.
    listenToCarried([this, area, dropped] { itemfuns1(area, dropped); });
}

void OvenScreen::itemfuns1(std::string_view area, const Callback& dropped) {
    if (!dummy_mc->touches(ovan().child(area))) {
        return;
    }
    root_.dreemfun();
    // The carry must be over before dropped runs, because dropped takes the oven to a stop, 3 or
    // 113, that arms the door. The hand is placed last, so it ends up at the open door.
    endCarry();
    dummy_mc = nullptr;
    dropped();
    raiseHand(ovan(), atOpenDoor);
}

void OvenScreen::clickfun121() {
    // Neither the countdown nor the clip waits for the other: the clip's stop at 107 arms the stop
    // control, while the end of the count brings the hand back to the controls.
    timerfun();
    ovan().clip("button1").gotoAndPlay(2);
    playOn(ovan());
}

void OvenScreen::clickfun1212() {
    // The tap has just hidden the hand, so it has to be shown again, now at the door.
    handfun2();
    ovan().clip("button1").gotoAndStop(1);
    armDoor("hit");
}

void OvenScreen::timerfun() {
    root_.stop_mc().show();
    // Twenty ticks of 300 ms make six seconds. Nothing refills tcount, so the count serves for one
    // bake.
    sid = scope_.every(countdownStep, [this] { timer(); });
}

void OvenScreen::timer() {
    auto& digits = view().child<TextField>("time_txt");
    --tcount;
    digits.setText(std::to_string(tcount));
    digits.setVisible(tcount > 0);
    if (tcount == 0) {
        sid.cancel();
        root_.stopCommon();
        root_.stop_mc().hide();
        handfun1();
    }
}

void OvenScreen::handfun1() {
    raiseHand("controls");
}

void OvenScreen::handfun2() {
    raiseHand(ovan(), atHotDoor);
}

void OvenScreen::raiseHand(const Node& at, Point offset) {
    showHand(at, offset);
    hand_mc().bringToFront();
}

void OvenScreen::raiseHand(std::string_view marker) {
    pointAt(marker);
    hand_mc().bringToFront();
}

}  // namespace whisk
