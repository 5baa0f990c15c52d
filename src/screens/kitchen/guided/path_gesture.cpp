#include "screens/kitchen/guided/path_gesture.h"

#include <string>

#include "runtime/clip.h"
#include "screens/kitchen/carried_cursor.h"

namespace whisk {
namespace {

std::string checkpointName(int number) {
    return "hit" + std::to_string(number);
}

}  // namespace

void PathGesture::press() {
    if (starthit1_ != complete || pressRestarts_) {
        setProgress(1);
    }
}

bool PathGesture::move(const CarriedCursor& tool) {
    const bool drawing = starthit1_ != idle && starthit1_ != complete;
    if (!drawing || !tool.touches(arrowClip_.child(checkpointName(starthit1_)))) {
        return false;
    }
    setProgress(starthit1_ + 1);
    return starthit1_ == complete;
}

void PathGesture::release() {
    setProgress(idle);
}

void PathGesture::setProgress(int progress) {
    starthit1_ = progress;
    for (int number = 1; number <= checkpoints; ++number) {
        // Between two paths there are none.
        if (auto* checkpoint = dynamic_cast<Clip*>(arrowClip_.find(checkpointName(number)))) {
            checkpoint->gotoAndStop(number < progress ? 2 : 1);
        }
    }
}

}  // namespace whisk
