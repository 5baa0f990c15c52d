// The player's hand: turns "touch here" and "carry there" into raw finger or mouse input.
#pragma once

#include <functional>

#include "runtime/pointer.h"
#include "support/test_stage.h"

namespace whisk {

enum class InputStyle {
    touch,  ///< a finger that stays down while it carries
    taps,   ///< a finger that taps here, then there
    mouse,
};

class PlayerHand {
public:
    /// Says that the game has answered, so that the rest of a move can be left out.
    using Answered = std::function<bool()>;

    PlayerHand(TestStage& game, InputStyle style);

    InputStyle style() const { return style_; }
    bool carrying() const;

    void tap(Point position);
    /// Like `tap`, but holds on if that picks something up. A mouse may be answered on its way.
    void touch(Point position, const Answered& answered);
    /// Brings the carried thing there and lets go.
    void carryTo(Point position, const Answered& answered);

    // The parts of a move, for gestures.

    /// Goes there in the air and presses.
    void press(Point position);
    /// In small moves, one a tick. True if it was answered before it had to go any further.
    bool travel(Point to, const Answered& answered = {});
    /// Does nothing when the hand is in the air.
    void lift();

private:
    bool approach(Point position, const Answered& answered);
    void pressOneTick(Point position);

    TestStage& game_;
    Pointer& pointer_;
    InputStyle style_;
};

}  // namespace whisk
