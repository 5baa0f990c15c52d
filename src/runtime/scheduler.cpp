/*
 * Runs timers against a clock that moves only when `advanceTo` is called, so a delay given to
 * `start` counts from the time of the last call. The due timers are copied to a list of their own
 * first, because callbacks may add to `timers_` while it runs.
 */
#include "runtime/scheduler.h"

#include <algorithm>
#include <limits>

namespace whisk {

Milliseconds Scheduler::nextDue() const {
    Milliseconds next = std::numeric_limits<Milliseconds>::infinity();
    for (const auto& timer : timers_) {
        if (timer->active) {
            next = std::min(next, timer->due);
        }
    }
    return next;
}

Handle Scheduler::start(Milliseconds delay, bool repeating, Callback callback) {
    auto timer = std::make_shared<Timer>();
    timer->due = now_ + delay;
    timer->period = delay;
    timer->repeating = repeating;
    timer->callback = std::move(callback);
    timers_.push_back(timer);
    return Handle(timer);
}

void Scheduler::advanceTo(Milliseconds now, const std::function<void(Milliseconds due)>& beforeEach) {
    now_ = now;
    std::erase_if(timers_, [](const auto& timer) { return !timer->active; });

    std::vector<std::shared_ptr<Timer>> due;
    std::ranges::copy_if(timers_, std::back_inserter(due),
                         [&](const auto& timer) { return isDue(timer->due, now); });
    std::ranges::stable_sort(due, {}, [](const auto& timer) { return timer->due; });

    for (const auto& timer : due) {
        beforeEach(timer->due);
        // An earlier callback, or `beforeEach`, may have cancelled it since the list was made.
        if (!timer->active) {
            continue;
        }
        // Settled before the callback, so that a repeating timer can cancel itself there. Due at
        // 100 with period 100 and now 350, it is next due at 450, not 200.
        timer->active = timer->repeating;
        timer->due = nextTurn(timer->due, timer->period, now);
        timer->callback();
    }
}

}  // namespace whisk
