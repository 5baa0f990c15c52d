/*
 * Keeps a stroke as one number: 0 is idle, 1 to 3 the checkpoint ahead, 4 complete. The owner
 * passes on presses, moves and releases.
 */
#include "screens/kitchen/guided/path_gesture.h"

#include "runtime/clip.h"
#include "screens/kitchen/carried_cursor.h"
#include "screens/kitchen/table_words.h"

namespace whisk {

// A press in mid-stroke starts over at checkpoint 1.
void PathGesture::press() {
    if (starthit1_ != complete || pressRestarts_) {
        setProgress(1);
    }
}

bool PathGesture::move(const CarriedCursor& tool) {
    const bool drawing = starthit1_ != idle && starthit1_ != complete;
    if (!drawing || !tool.touches(arrowClip_.child(numbered("hit", starthit1_)))) {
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
        if (auto* checkpoint = dynamic_cast<Clip*>(arrowClip_.find(numbered("hit", number)))) {
            // At progress 3, hit1 and hit2 show frame 2 and hit3 frame 1; at 4 all show 2, at 0
            // all show 1.
            checkpoint->gotoAndStop(number < progress ? 2 : 1);
        }
    }
}

}  // namespace whisk
