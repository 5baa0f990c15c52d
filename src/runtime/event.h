// Named events, delivered at once to the listeners of a dispatcher. Listen through a Scope.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/task.h"

namespace whisk {

class Node;

/// The name of a kind of event; always a constant.
using EventType = std::string_view;

namespace events {
// Pointer events go to the node under the pointer and bubble up to the stage.
inline constexpr EventType over = "over";
inline constexpr EventType move = "move";
inline constexpr EventType press = "press";
inline constexpr EventType release = "release";
inline constexpr EventType click = "click";
/// Sent, without bubbling, to each node that the pointer has left altogether.
inline constexpr EventType rollOut = "rollOut";
// Sent, without bubbling, to a node and all inside it when they come onto the stage or leave it.
inline constexpr EventType addedToStage = "addedToStage";
inline constexpr EventType removedFromStage = "removedFromStage";
// The application's notifications, sent on the stage.
inline constexpr EventType activate = "activate";
inline constexpr EventType deactivate = "deactivate";
inline constexpr EventType exiting = "exiting";
inline constexpr EventType keyDown = "keyDown";
}  // namespace events

enum class Key { none, back, menu, search };

struct Event {
    EventType type;
    Node* target = nullptr;         ///< the node that the event is aimed at; none for plain events
    Node* currentTarget = nullptr;  ///< the node whose listener runs now
    Point position;                 ///< of the pointer, on the stage
    Key key = Key::none;
    bool stopped = false;
    bool defaultPrevented = false;

    /// No further listener gets this event, neither here nor higher up.
    void stop() { stopped = true; }
    void preventDefault() { defaultPrevented = true; }
};

using EventHandler = std::function<void(Event&)>;

/// Tells a listener again when it is added twice or removed: an object and one of its methods.
class ListenerId {
public:
    /// The identity of a lambda, which matches no other.
    ListenerId() = default;

    template <class Method>
    ListenerId(const void* object, Method method) : object_(object) {
        static_assert(sizeof method <= sizeof method_);
        std::memcpy(method_.data(), &method, sizeof method);
    }

    bool matches(const ListenerId& other) const {
        return object_ != nullptr && object_ == other.object_ && method_ == other.method_;
    }

private:
    const void* object_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
};

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    /// Higher priorities run first, equal ones in the order of adding. A known `id` adds nothing.
    Handle addEventListener(EventType type, EventHandler handler, int priority = 0,
                            const ListenerId& id = {});
    void removeEventListener(EventType type, const ListenerId& id);
    bool hasEventListener(EventType type) const;

    /// A listener added meanwhile does not get this event; one removed meanwhile no longer does.
    void dispatchEvent(Event& event);
    void dispatchEvent(EventType type);

private:
    struct Listener;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace whisk
