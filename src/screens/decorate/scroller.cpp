/*
 * Moves a clip between y = bottom and 0. A press adds the listeners for move and rollOut, which
 * release() takes off again. Each move of a drag sets the speed to the distance just covered, and
 * glide() spends that speed tick by tick after the release; the arrows only set a speed.
 */
#include "screens/decorate/scroller.h"

#include <algorithm>
#include <cmath>

#include "runtime/stage.h"

namespace whisk {
namespace {

// Speeds are in pixels a tick.
constexpr double maxSpeed = 200;
constexpr double deceleration = 10;
constexpr double arrowPush = 75;

constexpr Milliseconds tapTime{240};
constexpr double tapTravel = 10;
constexpr double dimmed = 0.5;

}  // namespace

Scroller::Scroller(Stage& stage, ScrollerSetup setup) : setup_(std::move(setup)), scope_(stage) {
    setup_.upArrow.makeButton();
    setup_.downArrow.makeButton();
    rewind();
    scope_.listen(setup_.content, events::press, this, &Scroller::press);
    scope_.listen(setup_.content, events::release, this, &Scroller::release);
    scope_.listen(setup_.upArrow, events::click, [this](Event&) { setSpeed(arrowPush); });
    scope_.listen(setup_.downArrow, events::click, [this](Event&) { setSpeed(-arrowPush); });
}

void Scroller::press(const Event& event) {
    pressY_ = event.position.y;
    grabbedY_ = setup_.content.fromStage(event.position).y;
    if (!pressedAt_) {
        pressedAt_ = scope_.stage().now();
    }
    scope_.listen(setup_.content, events::move, this, &Scroller::drag);
    scope_.listen(setup_.content, events::rollOut, this, &Scroller::release);
}

void Scroller::drag(const Event& event) {
    dragging_ = true;
    if (setup_.onDrag) {
        setup_.onDrag();
    }
    const double before = setup_.content.y();
    // fromStage() gives the pointer in the content, so the difference is how far it has left the
    // grabbed point: with the content at -100, grabbed at 150 and now read as 170, the new y is
    // -80.
    moveTo(before + setup_.content.fromStage(event.position).y - grabbedY_);
    // Measured after the clamp, so a pull against an end leaves no speed.
    setSpeed(setup_.content.y() - before);
}

void Scroller::release(Event& event) {
    scope_.unlisten(setup_.content, events::move, this, &Scroller::drag);
    scope_.unlisten(setup_.content, events::rollOut, this, &Scroller::release);
    dragging_ = false;
    const bool brief = !pressedAt_ || scope_.stage().now() - *pressedAt_ < tapTime;
    pressedAt_.reset();
    if (brief && std::abs(event.position.y - pressY_) < tapTravel) {
        setup_.onTap(event);
    }
}

void Scroller::setSpeed(double speed) {
    speed_ = speed;
    if (!ticking_.active()) {
        ticking_ = scope_.onTick([this] { glide(); });
    }
}

void Scroller::glide() {
    if (dragging_) {
        setup_.upArrow.setAlpha(1);
        setup_.downArrow.setAlpha(1);
        return;
    }
    moveTo(setup_.content.y() + std::clamp(speed_, -maxSpeed, maxSpeed));
    // The loss never exceeds the speed left, so it ends on exactly 0 and the tick handler can
    // stop. An arrow's push of 75 moves 75, 65 and so on down to 5, which is 320 pixels in 8 ticks
    // if no end is met.
    const double loss = std::abs(speed_) > maxSpeed ? 2 * deceleration : deceleration;
    speed_ -= std::clamp(speed_, -loss, loss);
    if (speed_ == 0) {
        ticking_.cancel();
    }
}

void Scroller::moveTo(double y) {
    setup_.content.setY(std::clamp(y, setup_.bottom, 0.0));
    setup_.upArrow.setAlpha(y >= 0 ? dimmed : 1);
    setup_.downArrow.setAlpha(y <= setup_.bottom ? dimmed : 1);
}

}  // namespace whisk
