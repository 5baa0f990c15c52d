/*
 * Lets the player carry things one after another to their places. armNextPlace makes one place a
 * button and shows its thing in the hand, pickUp moves the thing to the dragged cursor, and
 * testDrop puts it down on contact and schedules the next. The stage listeners stay on throughout,
 * so place_, the button mode and the cursor's frame decide whether an event counts.
 */
#include "screens/shop/pantry.h"

#include "runtime/stage.h"
#include "shell/game_root.h"

namespace whisk {
namespace {

constexpr int placeCount = 10;
constexpr int emptyFrame = 1;  ///< of the hand and the cursor; place n is on the nth frame after it
constexpr int pickedUpFrame = 14;
constexpr double cursorParkedX = 1200;
constexpr Milliseconds pauseBeforeFirst = 700;
constexpr Milliseconds pauseBetweenThings = 1000;

}  // namespace

Pantry::Pantry(GameRoot& root, Scope& scope, Clip& clip, Callback onTidy)
    : root_(root),
      scope_(scope),
      clip_(clip),
      hand_(clip.clip("hand_mc")),
      cursor_(clip.clip("dragMc")),
      onTidy_(std::move(onTidy)) {
    Stage& stage = scope_.stage();
    scope_.listen(stage, events::over, this, &Pantry::pickUp);
    scope_.listen(stage, events::press, this, &Pantry::pickUp);
    scope_.listen(stage, events::move, this, &Pantry::testDrop);
    scope_.listen(stage, events::release, this, &Pantry::testDrop);
    scope_.after(pauseBeforeFirst, [this] { armNextPlace(); });
}

Clip& Pantry::currentPlace() const {
    return clip_.clip("s" + std::to_string(place_));
}

void Pantry::armNextPlace() {
    ++place_;
    currentPlace().makeButton();
    hand_.gotoAndStop(emptyFrame + place_);
}

void Pantry::pickUp(Event& event) {
    // Place 0 means that nothing is armed yet and has no clip, so it is tested before currentPlace
    // is used. The button mode goes off at the pick-up, which keeps a second event from taking the
    // same thing again.
    if (place_ == 0 || event.target != &currentPlace() || !currentPlace().buttonMode()) {
        return;
    }
    root_.clickSound();
    cursor_.gotoAndStop(emptyFrame + place_);
    scope_.startDrag(cursor_);
    scope_.hidePointer();
    currentPlace().setButtonMode(false);
    currentPlace().gotoAndStop(pickedUpFrame);
    hand_.gotoAndStop(emptyFrame);
}

void Pantry::testDrop() {
    // The cursor's frame tells whether something is carried: for place 3 it stands on frame 4, and
    // on frame 1 there is nothing to drop. A release away from the place ends here too, and the
    // drag goes on.
    if (cursor_.currentFrame() == emptyFrame || !cursor_.child("hitMc").touches(currentPlace())) {
        return;
    }
    currentPlace().nextFrame();
    root_.playSound(Sound::objectPut);
    scope_.stopDrag();
    scope_.showPointer();
    cursor_.gotoAndStop(emptyFrame);
    cursor_.setX(cursorParkedX);
    if (place_ == placeCount) {
        onTidy_();
    } else {
        scope_.after(pauseBetweenThings, [this] { armNextPlace(); });
    }
}

}  // namespace whisk
