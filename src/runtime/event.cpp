/*
 * Keeps listeners in one list, highest priority first, and calls those that fit an event before
 * the dispatch returns. Removing only marks a listener inactive, and the next adding sweeps the
 * marked ones out. A dispatch can therefore walk its copy of the list and still notice removals
 * through the shared listeners.
 */
#include "runtime/event.h"

#include <algorithm>

namespace whisk {

struct EventDispatcher::Listener : Task {
    EventType type;
    EventHandler handler;
    int priority = 0;
    ListenerId id;

    bool hears(EventType wanted) const { return active && type == wanted; }
};

Handle EventDispatcher::addEventListener(EventType type, EventHandler handler, int priority,
                                         const ListenerId& id) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->active; });
    for (const auto& listener : listeners_) {
        // A repeated adding keeps the earlier handler and priority and returns a handle to that
        // listener. A default id matches nothing, so lambdas are added each time.
        if (listener->hears(type) && listener->id.matches(id)) {
            return Handle(listener);
        }
    }
    auto listener = std::make_shared<Listener>();
    listener->type = type;
    listener->handler = std::move(handler);
    listener->priority = priority;
    listener->id = id;
    // Going in before the first lower priority puts it behind its equals: with 5, 0, 0 in the
    // list, a 3 becomes second and another 0 last.
    const auto firstLower =
        std::ranges::find_if(listeners_, [&](const auto& other) { return other->priority < priority; });
    listeners_.insert(firstLower, listener);
    return Handle(listener);
}

void EventDispatcher::removeEventListener(EventType type, const ListenerId& id) {
    for (const auto& listener : listeners_) {
        if (listener->hears(type) && listener->id.matches(id)) {
            listener->active = false;
        }
    }
}

bool EventDispatcher::hasEventListener(EventType type) const {
    return std::ranges::any_of(listeners_, [&](const auto& listener) { return listener->hears(type); });
}

void EventDispatcher::dispatchEvent(Event& event) {
    // A copy, since a handler may change the list or destroy this dispatcher.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        // Asked anew before each call, since the handler before may have stopped the event or
        // removed this listener.
        if (!event.stopped && listener->hears(event.type)) {
            listener->handler(event);
        }
    }
}

void EventDispatcher::dispatchEvent(EventType type) {
    Event event{.type = type};
    dispatchEvent(event);
}

}  // namespace whisk
