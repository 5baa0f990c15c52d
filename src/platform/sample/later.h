// Lets a service that has its answers at once hand them over as a real one does: at the next poll.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/polled.h"
#include "runtime/task.h"

namespace whisk {

/// One listener, until its handle is cancelled or another takes its place.
template <class... Args>
class ListenerSlot {
public:
    Handle set(std::function<void(Args...)> listener) {
        entry_ = std::make_shared<Entry>();
        entry_->listener = std::move(listener);
        return Handle(entry_);
    }

    bool active() const { return entry_ && entry_->active; }

    void call(Args... args) const {
        if (const auto entry = entry_; active()) {
            entry->listener(args...);
        }
    }

private:
    struct Entry : Task {
        std::function<void(Args...)> listener;
    };

    std::shared_ptr<Entry> entry_;
};

class Later : public Polled {
public:
    Handle post(Callback answer) { return due_.emplace_back().set(std::move(answer)); }

    void poll() override {
        for (const auto& answer : std::exchange(due_, {})) {
            answer.call();
        }
    }

    bool busy() const override { return !due_.empty(); }

private:
    std::vector<ListenerSlot<>> due_;
};

}  // namespace whisk
