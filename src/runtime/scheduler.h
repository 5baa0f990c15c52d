// The game's clock and the timers that run on it.
#pragma once

#include <memory>
#include <vector>

#include "runtime/task.h"

namespace whisk {

class Scheduler {
public:
    Milliseconds now() const { return now_; }
    /// Infinity when no timer waits.
    Milliseconds nextDue() const;

    Handle start(Milliseconds delay, bool repeating, Callback callback);

    /// Runs each due timer once, earliest first. Timers started meanwhile wait for the next call.
    void advanceTo(Milliseconds now, const std::function<void(Milliseconds due)>& beforeEach);

private:
    struct Timer : Task {
        Milliseconds due = 0;
        Milliseconds period = 0;
        bool repeating = false;
        Callback callback;
    };

    Milliseconds now_ = 0;
    std::vector<std::shared_ptr<Timer>> timers_;
};

/// Sums of frame times fall a hair short of round numbers; that must not cost a whole frame.
inline bool isDue(Milliseconds due, Milliseconds now) {
    return due <= now + 1e-3;
}

/// When something that recurs is due next: in step with `due`, unless a stall would make it catch up.
inline Milliseconds nextTurn(Milliseconds due, Milliseconds period, Milliseconds now) {
    return isDue(due + period, now) ? now + period : due + period;
}

}  // namespace whisk
