/*
 * Tells listeners about the network by comparing, at each poll, the present state with the one
 * each last heard. listen starts with no known state, which differs from both true and false and
 * so brings a first notice; listenForChanges starts from the present state.
 */
#include "platform/reachability.h"

#include <algorithm>

namespace whisk {

Handle Reachability::listen(Callback onNotice) {
    return add(std::move(onNotice), std::nullopt);
}

Handle Reachability::listenForChanges(Callback onNotice) {
    return add(std::move(onNotice), isReachable());
}

Handle Reachability::add(Callback onNotice, std::optional<bool> known) {
    const auto listener = std::make_shared<Listener>();
    listener->onNotice = std::move(onNotice);
    listener->known = known;
    listeners_.push_back(listener);
    return Handle(listener);
}

void Reachability::poll() {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->active; });
    // A copy, since a listener may add another.
    for (const auto& listener : std::vector(listeners_)) {
        const bool reachable = isReachable();
        // Checked again here, since a listener that ran earlier in this loop may have cancelled
        // this one.
        if (listener->active && listener->known != reachable) {
            // Stored before the call, so a poll from inside the handler does not repeat the
            // notice.
            listener->known = reachable;
            listener->onNotice();
        }
    }
}

bool Reachability::busy() const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [](const auto& listener) { return !listener->known; });
}

}  // namespace whisk
