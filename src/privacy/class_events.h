// Events that belong to a class, so that they can be listened to before its one object exists.
#pragma once

#include <utility>

#include "runtime/event.h"
#include "runtime/singleton.h"

namespace whisk {

/// Derive `Owner` from it. The events flow for as long as somebody keeps an `Owner::Channel`.
template <class Owner>
class ClassEvents {
public:
    struct Channel : EventDispatcher, Singleton<Channel> {};

    /// What to give a Scope.
    static EventDispatcher& dispatcher() { return Channel::instance(); }

    static Handle addEventListener(EventType type, EventHandler handler, int priority = 0,
                                   const ListenerId& id = {}) {
        return dispatcher().addEventListener(type, std::move(handler), priority, id);
    }
    static void removeEventListener(EventType type, const ListenerId& id) {
        dispatcher().removeEventListener(type, id);
    }
    static bool hasEventListener(EventType type) { return dispatcher().hasEventListener(type); }
    /// The channel is in no display tree, so only its own listeners can be triggered.
    static bool willTrigger(EventType type) { return hasEventListener(type); }
    static void dispatchEvent(EventType type) { dispatcher().dispatchEvent(type); }
};

}  // namespace whisk
