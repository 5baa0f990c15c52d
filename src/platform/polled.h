// A service whose answers come later. It hands them over when the game polls it, once a frame, so that
// all handlers run in turn on the game's one thread.
#pragma once

namespace whisk {

class Polled {
public:
    virtual ~Polled() = default;

    /// Delivers what has arrived. Never waits.
    virtual void poll() = 0;
    /// An answer is expected, so the game should not sleep long before it polls again.
    virtual bool busy() const = 0;
};

}  // namespace whisk
