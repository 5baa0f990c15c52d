// Scrolls one upright gallery: it follows a drag, glides on afterwards, takes a push from either arrow,
// and tells a tap from a drag.
#pragma once

#include <optional>

#include "runtime/scope.h"

namespace whisk {

struct ScrollerSetup {
    Node& content;  ///< what moves; at y 0 it shows its first entries
    Node& upArrow;
    Node& downArrow;
    double bottom;       ///< the content's y when it shows its last entries; negative
    EventHandler onTap;  ///< gets the release, whose target is what was tapped
    Callback onDrag;     ///< optional; runs at every move of a press
};

class Scroller {
public:
    Scroller(Stage& stage, ScrollerSetup setup);

    /// Back to the first entries. A glide under way carries on from there.
    void rewind() { moveTo(0); }

private:
    void press(const Event& event);
    void drag(const Event& event);
    void release(Event& event);
    void setSpeed(double speed);
    void glide();
    void moveTo(double y);

    ScrollerSetup setup_;
    double speed_ = 0;  ///< pixels a tick; positive is toward the first entries
    bool dragging_ = false;
    double grabbedY_ = 0;  ///< of the last press, in the content
    double pressY_ = 0;    ///< of the last press, on the stage
    std::optional<Milliseconds> pressedAt_;
    Handle ticking_;  ///< only while there is motion, so that a still screen sleeps
    Scope scope_;
};

}  // namespace whisk
