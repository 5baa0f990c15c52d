// Feeds a stage with time, input and the device's answers. The real loop and the tests both go through it.
#pragma once

#include <span>

#include "platform/window.h"

namespace whisk {

struct Device;

class FrameDriver {
public:
    /// The shortest time from one frame to the next.
    static constexpr Milliseconds frameLength = 1000.0 / 60;

    FrameDriver(Stage& stage, Device& device) : stage_(stage), device_(device) {}

    /// All of one frame but the drawing. The first one begins with the notification `activate`.
    void frame(Milliseconds now, std::span<const Input> inputs = {});
    /// When a frame is next needed if no input comes.
    Milliseconds nextDue() const;
    /// False once the notification `exiting` has gone out.
    bool running() const { return state_ != State::closed; }

private:
    enum class State { starting, active, inactive, closed };

    void handle(const Input& input);
    void enter(State state, EventType notification);

    Stage& stage_;
    Device& device_;
    State state_ = State::starting;
};

}  // namespace whisk
