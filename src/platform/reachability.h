// Whether the device is on a network.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/polled.h"
#include "runtime/task.h"

namespace whisk {

class Reachability : public Polled {
public:
    virtual bool isReachable() const = 0;

    /// `onNotice` runs at the next poll, for the state as it is, and then at every change. Give the handle to
    /// `Scope::own`.
    Handle listen(Callback onNotice);
    /// The same without the first notice.
    Handle listenForChanges(Callback onNotice);

    void poll() override;
    bool busy() const override;

private:
    struct Listener : Task {
        Callback onNotice;
        std::optional<bool> known;  ///< the state at its last notice
    };

    Handle add(Callback onNotice, std::optional<bool> known);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace whisk
