// Owns listeners, timers, tweens, clip bindings and a drag, and cancels them all when it ends. Whatever
// has handlers keeps a Scope as a member, so that no handler outlives it.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/event.h"
#include "runtime/tween.h"

namespace whisk {

class Clip;
class Stage;

class Scope {
public:
    explicit Scope(Stage& stage) : stage_(stage) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { cancelAll(); }

    Stage& stage() const { return stage_; }
    void cancelAll();

    // Events.

    /// Calls a method, with the event or without. Listening twice with the same method listens once.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Handle listen(EventDispatcher& source, EventType type,
                                                                     T* object, Method method,
                                                                     int priority = 0) {
        auto handler = [object, method]([[maybe_unused]] Event& event) {
            if constexpr (std::is_invocable_v<Method, T*, Event&>) {
                (object->*method)(event);
            } else {
                (object->*method)();
            }
        };
        return own(source.addEventListener(type, handler, priority, ListenerId(object, method)));
    }

    template <class T, class Method>
    void unlisten(EventDispatcher& source, EventType type, T* object, Method method) {
        source.removeEventListener(type, ListenerId(object, method));
    }

    /// Calls a lambda; the handle is the way to stop.
    Handle listen(EventDispatcher& source, EventType type, EventHandler handler, int priority = 0) {
        return own(source.addEventListener(type, std::move(handler), priority));
    }

    // Time.

    /// Once. A delay of 0 runs with the next frame.
    Handle after(Milliseconds delay, Callback callback);
    /// Again and again, the first time after `period`.
    Handle every(Milliseconds period, Callback callback);
    /// At every tick, after the timelines have moved.
    Handle onTick(Callback callback);

    // Motion. Each also ends with its node.

    Handle tween(Node& node, Tween tween);
    Handle transition(Node& node, Transition transition);
    void zoomIn(Node& node) { transition(node, {.effect = Effect::zoom}); }
    void zoomOut(Node& node) { transition(node, {.effect = Effect::zoom, .in = false}); }
    void flyIn(Node& node, StartPoint from) { transition(node, {.effect = Effect::fly, .startPoint = from}); }
    void flyOut(Node& node, StartPoint to) {
        transition(node, {.effect = Effect::fly, .in = false, .startPoint = to});
    }
    void fadeIn(Node& node) { transition(node, {.effect = Effect::fade}); }
    void photoIn(Node& node) { transition(node, {.effect = Effect::photo}); }

    // The pointer.

    /// From now on the node's origin is on the pointer. There is one drag at a time.
    void startDrag(Node& node);
    void stopDrag() { drag_.cancel(); }
    /// Hides the system's pointer until `showPointer` or the end of the scope.
    void hidePointer();
    void showPointer() { hiddenPointer_.cancel(); }

    // Clips.

    /// Runs `setUp` on every clip of that artwork symbol made from now on, once the children of its first
    /// frame exist and before that frame's script runs.
    Handle bind(std::string_view symbol, std::function<void(Clip&)> setUp);

    /// Takes over a task from elsewhere, such as a request under way.
    Handle own(Handle task);

private:
    Stage& stage_;
    std::vector<Handle> tasks_;
    Handle drag_;
    Handle hiddenPointer_;
};

}  // namespace whisk
