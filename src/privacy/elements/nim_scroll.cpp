#include "privacy/elements/nim_scroll.h"

#include <algorithm>
#include <cmath>

#include "platform/system.h"
#include "runtime/clip.h"
#include "runtime/pointer.h"
#include "runtime/stage.h"
#include "runtime/text/text_field.h"

namespace whisk {

using script::Value;

namespace {

constexpr int defaultAgeAdult = 18;
constexpr double stepThreshold = 21;
constexpr double buttonSpeed = 3;  // movement a tick
constexpr int earlier = -1;
constexpr int later = 1;

/// A script may set any year at all, so sums wrap as its whole numbers do.
int plus(int year, double years) {
    return script::wholeOf(year + years);
}

}  // namespace

NimScroll::NimScroll(const ElementContext& context)
    : NimEf(context), mc_(addArtwork("McScroll")), currentYear_(context.system.year()) {
    define("ageAdult", {.set = [this](const Value& age) { offerAge(script::wholeOf(age)); }});
    define("yearUser", yearUser_);
    define("yearMoved", yearMoved_);
    define("userAge", {.get = [this] { return Value(static_cast<double>(currentYear_) - yearUser_); }});

    onButton(mc_.child("btnUp"), [this] { hold(Mode::upHeld, earlier); });
    onButton(mc_.child("btnDown"), [this] { hold(Mode::downHeld, later); });
    scope().listen(mc_, events::press, this, &NimScroll::startDrag);
    scope().listen(context.stage, events::release, [this](Event&) { mode_ = Mode::idle; });
    scope().onTick([this] { turn(); });
    offerAge(defaultAgeAdult);
}

void NimScroll::offerAge(int ageAdult) {
    yearUser_ = plus(currentYear_, -static_cast<double>(ageAdult));
    display(std::to_string(yearUser_), "---");
}

void NimScroll::hold(Mode mode, int direction) {
    movement_ = 0;
    mode_ = mode;
    step(direction);
}

void NimScroll::startDrag() {
    if (mode_ == Mode::idle) {
        mode_ = Mode::drag;
        movement_ = 0;
        referenceHeight_ = pointerHeight();
    }
}

void NimScroll::turn() {
    if (mode_ == Mode::idle) {
        return;
    }
    if (mode_ == Mode::drag) {
        movement_ += referenceHeight_ - pointerHeight();
    } else {
        movement_ += mode_ == Mode::upHeld ? buttonSpeed : -buttonSpeed;
    }
    if (std::abs(movement_) > stepThreshold) {
        step(movement_ > 0 ? earlier : later);
        movement_ = 0;
        referenceHeight_ = pointerHeight();
    }
}

void NimScroll::step(int direction) {
    // At first the offered year stands above the gap, so the first step up selects that very year.
    if (yearMoved_ || direction == later) {
        yearUser_ = plus(yearUser_, direction);
    }
    yearUser_ = std::min(yearUser_, currentYear_);
    yearMoved_ = true;
    display(std::to_string(plus(yearUser_, -1)), std::to_string(yearUser_));
}

void NimScroll::display(const std::string& above, const std::string& selected) {
    const std::string below = yearUser_ < currentYear_ ? std::to_string(yearUser_ + 1) : "";
    mc_.child<TextField>("txt").setText(above + "\n" + selected + "\n" + below + "\n");
}

double NimScroll::pointerHeight() const {
    return context().stage.pointer().position().y;
}

}  // namespace whisk
