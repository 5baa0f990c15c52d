/*
 * Swaps the system's pointer for a dragged clip whose frame tells what is carried, and swaps back
 * at the drop.
 */
#include "screens/kitchen/carried_cursor.h"

#include "runtime/clip.h"
#include "runtime/scope.h"

namespace whisk {
namespace {

constexpr double parkedX = 1600;

}  // namespace

void CarriedCursor::dragFun(int frame) {
    scope_.startDrag(dragMc_);
    scope_.hidePointer();
    dragMc_.gotoAndStop(frame);
}

void CarriedCursor::dropFun() {
    scope_.stopDrag();
    dragMc_.gotoAndStop(nothing);
    // touches() does not ask whether anything is carried, so the clip must not be left lying over
    // a target.
    dragMc_.setX(parkedX);
    scope_.showPointer();
}

int CarriedCursor::frame() const {
    return dragMc_.currentFrame();
}

bool CarriedCursor::touches(const Node& target) const {
    return dragMc_.child("hitMc").touches(target);
}

}  // namespace whisk
