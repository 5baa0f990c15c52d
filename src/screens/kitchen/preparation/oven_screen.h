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

    void flyIn();
    void reach(State state);
    /// A touch of that hotspot moves the oven on.
    void armDoor(std::string_view hotspot);
    void offerDish();
    void offerBakedDish();
    /// Carries the dish until it touches the oven's child `area`.
    void carryTo(Clip& dish, std::string_view area, const Callback& dropped);

    void switchOn();
    void tick();
    void switchOff();

    /// Both also raise the hand above the oven and the dishes.
    void raiseHand(const Node& at, Point offset);
    void raiseHand(std::string_view marker);

    int tcount = 20;
    Handle countdown_;
};

}  // namespace whisk
