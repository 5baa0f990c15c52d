#include "app/frame_driver.h"

#include <algorithm>

#include "platform/device.h"
#include "platform/polled.h"
#include "platform/stores.h"
#include "runtime/stage.h"

namespace whisk {
namespace {

/// A change of network wakes nobody, so even a still screen looks for one now and then.
constexpr Milliseconds longestSleep = 1000;

}  // namespace

void FrameDriver::frame(Milliseconds now, std::span<const Input> inputs) {
    if (!running()) {
        return;
    }
    if (state_ == State::starting) {
        enter(State::active, events::activate);
    }
    // Time comes first: a delay that an answer or a press starts must not count from before the last sleep.
    stage_.advanceTo(now);
    for (Polled* service : device_.polled) {
        service->poll();
    }
    for (const Input& input : inputs) {
        if (running()) {
            handle(input);
        }
    }
    device_.stores.writeChanged();
}

Milliseconds FrameDriver::nextDue() const {
    const auto busy = [](const Polled* service) { return service->busy(); };
    if (state_ == State::starting || std::any_of(device_.polled.begin(), device_.polled.end(), busy)) {
        return stage_.now();
    }
    return std::min(stage_.nextDue(), stage_.now() + longestSleep);
}

void FrameDriver::handle(const Input& input) {
    switch (input.kind) {
        case Input::Kind::down:
            stage_.pointer().down(input.pointer, input.position);
            break;
        case Input::Kind::move:
            stage_.pointer().moved(input.pointer, input.position);
            break;
        case Input::Kind::up:
            stage_.pointer().up(input.pointer, input.position);
            break;
        case Input::Kind::key:
            stage_.notify(events::keyDown, input.key);
            break;
        case Input::Kind::activate:
            enter(State::active, events::activate);
            break;
        case Input::Kind::deactivate:
            stage_.pointer().cancel();
            enter(State::inactive, events::deactivate);
            break;
        case Input::Kind::exposed:
            stage_.redrawAll();
            break;
        case Input::Kind::close:
            enter(State::closed, events::exiting);
            break;
    }
}

void FrameDriver::enter(State state, EventType notification) {
    // Window systems repeat themselves: minimising also takes the focus away.
    if (state != state_) {
        state_ = state;
        stage_.notify(notification);
    }
}

}  // namespace whisk
