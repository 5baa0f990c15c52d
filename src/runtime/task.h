// What listeners, timers, tweens and drags have in common: they go on until somebody cancels them.
#pragma once

#include <functional>
#include <memory>

namespace whisk {

/// Time on the game's clock, or a length of it.
using Milliseconds = double;

using Callback = std::function<void()>;

/// Kept alive by whatever runs it. Cancelling only marks it, so a task may cancel itself while it runs.
struct Task {
    virtual ~Task() = default;
    bool active = true;
};

/// Refers to a task without keeping it alive. Dropping the handle does not cancel; its scope does.
class Handle {
public:
    Handle() = default;
    explicit Handle(const std::shared_ptr<Task>& task) : task_(task) {}

    bool active() const {
        const auto task = task_.lock();
        return task && task->active;
    }

    void cancel() const {
        if (const auto task = task_.lock()) {
            task->active = false;
        }
    }

private:
    std::weak_ptr<Task> task_;
};

}  // namespace whisk
