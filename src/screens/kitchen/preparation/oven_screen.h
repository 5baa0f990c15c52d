// The oven that bakes the doughnuts. The frames of its clip `ovan` are the screen's states: on each it
// rests, and one hotspot or one dish waits for the player.
#pragma once

#include "screens/kitchen/preparation/chain_screen.h"
#include "screens/kitchen/step_clip.h"

namespace whisk {

class OvenScreen : public ChainScreen {
public:
    /// The state that the oven has reached.
    enum class State { openAndEmpty, dishInside, ready, baked, openAndBaked, dishOut, shut };

    explicit OvenScreen(GameRoot& root);

    static const StepClips<State>& clips();

private:
    Clip& ovan() const { return view().clip("ovan"); }

    /// The screen's start: the oven flies in, and the dish follows.
    void twenf25();
    void reach(State state);
    /// A touch of that hotspot moves the oven on.
    void armDoor(std::string_view hotspot);
    /// The screen's end.
    void finalfunkk();

    /// The offers of the dish and of the baked dish.
    void startfun25();
    void startfun251();
    /// The pick-up: the dish is carried until it touches the oven's child `area`.
    void itemfun25(Clip& dish, std::string_view area, const Callback& dropped);
    /// Its drop test.
    void itemfuns1(std::string_view area, const Callback& dropped);

    /// The start control and the stop control.
    void clickfun121();
    void clickfun1212();
    /// The countdown's start and its tick.
    void timerfun();
    void timer();

    /// The hand goes to the controls, and from them to the door.
    void handfun1();
    void handfun2();
    /// Both also raise the hand above the oven and the dishes.
    void raiseHand(const Node& at, Point offset);
    void raiseHand(std::string_view marker);

    /// The countdown: the ticks left, and their timer.
    int tcount = 20;
    Handle dishSpring_;
    Handle sid;
};

}  // namespace whisk
