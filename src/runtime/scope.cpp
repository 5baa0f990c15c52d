/*
 * Passes requests for timers, ticks, motion, drags and bindings to the stage's services and
 * records the resulting handles through `own`. Since a handle doesn't keep its task alive, the
 * list here serves only to cancel what still runs.
 */
#include "runtime/scope.h"

#include "runtime/animator.h"
#include "runtime/library.h"
#include "runtime/pointer.h"
#include "runtime/scheduler.h"
#include "runtime/stage.h"

namespace whisk {

void Scope::cancelAll() {
    for (const Handle& task : tasks_) {
        task.cancel();
    }
    tasks_.clear();
}

Handle Scope::own(Handle task) {
    // Finished tasks are swept out at each addition, or a long-lived scope that keeps starting
    // timers would gather dead handles.
    std::erase_if(tasks_, [](const Handle& older) { return !older.active(); });
    tasks_.push_back(task);
    return task;
}

Handle Scope::after(Milliseconds delay, Callback callback) {
    return own(stage_.scheduler_->start(delay, false, std::move(callback)));
}

Handle Scope::every(Milliseconds period, Callback callback) {
    return own(stage_.scheduler_->start(period, true, std::move(callback)));
}

Handle Scope::onTick(Callback callback) {
    return listen(stage_.ticks_, Stage::tickEvent, [callback = std::move(callback)](Event&) { callback(); });
}

Handle Scope::tween(Node& node, Tween tween) {
    return own(stage_.animator_->start(node, std::move(tween), stage_.now()));
}

Handle Scope::transition(Node& node, Transition transition) {
    return own(stage_.animator_->start(node, std::move(transition), stage_.now()));
}

void Scope::startDrag(Node& node) {
    // A second handle to a task that is also in `tasks_`: `stopDrag` can end it early, and
    // `cancelAll` still reaches it.
    drag_ = own(stage_.pointer().startDrag(node));
}

void Scope::hidePointer() {
    hiddenPointer_ = own(stage_.pointer().hide());
}

Handle Scope::bind(std::string_view symbol, std::function<void(Clip&)> setUp) {
    return own(stage_.library().bind(symbol, std::move(setUp)));
}

}  // namespace whisk
