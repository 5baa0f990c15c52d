#include "nimbrel/more_games/row_scroller.h"

#include <algorithm>
#include <cmath>

namespace whisk {
namespace {

constexpr int VISIBLE_BUTTONS_ON_SCREEN = 8;
constexpr int BTN_BORDER_OFFSET = 75;  ///< the margin at the bottom
constexpr int BTN_SCROLL_SPD = 36;     ///< the push of a held arrow
constexpr double friction = 0.9;
/// A finger that moves no more than this in a tick is still tapping.
constexpr double tapSpeed = 3;
/// The window moves by two rows at a time.
constexpr int windowStride = 2;

}  // namespace

int RowScroller::windowTop() const {
    return (topOffset - offset_) / (windowStride * BTN_H) * windowStride;
}

bool RowScroller::arrowShown(Arrow arrow) const {
    if (count_ <= VISIBLE_BUTTONS_ON_SCREEN) {
        return false;
    }
    if (arrow == Arrow::up) {
        return offset_ < topOffset;
    }
    // It leaves a little before the bottom rest.
    constexpr double margin = 1.2 * BTN_H;
    return offset_ > static_cast<int>(margin - BTN_H * (count_ - VISIBLE_BUTTONS_ON_SCREEN - 1));
}

void RowScroller::press(int pointerY) {
    if (!pressed_) {
        pressed_ = true;
        lastPointerY_ = pointerY;
        topSpeed_ = 0;
    }
}

void RowScroller::holdArrow(Arrow arrow) {
    arrowSpeed_ = static_cast<int>(arrow) * BTN_SCROLL_SPD;
}

void RowScroller::release() {
    arrowSpeed_ = 0;
    pressed_ = false;
    scrolling_ = false;
}

void RowScroller::halt() {
    release();
    speed_ = 0;
    topSpeed_ = 0;
}

void RowScroller::tick(int pointerY) {
    if (arrowSpeed_ != 0) {
        speed_ = arrowSpeed_;
    }
    followPointer(pointerY);
    if (std::abs(speed_) < 1) {
        return;
    }
    // A list that is too short to move has its bottom rest above its top rest.
    const int bottomOffset = (VISIBLE_BUTTONS_ON_SCREEN + 1 - count_) * BTN_H + BTN_BORDER_OFFSET;
    offset_ = std::min(std::max(offset_ - static_cast<int>(speed_), bottomOffset), topOffset);
}

void RowScroller::followPointer(int pointerY) {
    if (pressed_) {
        speed_ = lastPointerY_ - pointerY;
        lastPointerY_ = pointerY;
        if (std::abs(speed_) > std::abs(topSpeed_)) {
            topSpeed_ = speed_;
        }
        scrolling_ = scrolling_ || std::abs(speed_) > tapSpeed;
    } else {
        speed_ = pressedAtLastTick_ ? topSpeed_ : speed_ * friction;
    }
    pressedAtLastTick_ = pressed_;
    topSpeed_ /= 2;
}

}  // namespace whisk
