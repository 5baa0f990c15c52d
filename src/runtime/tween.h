// What a tween or a transition is asked to do. Start them through a Scope.
#pragma once

#include <optional>

#include "runtime/ease.h"
#include "runtime/task.h"

namespace whisk {

/// Takes the named properties of a node from what they are to these values. A new tween of a property
/// replaces the one under way; one that has lost all its properties never completes.
struct Tween {
    static constexpr int forever = -1;

    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
    double seconds = 1;
    Ease ease = Ease::out;
    int repeat = 0;          ///< runs after the first
    bool yoyo = false;       ///< every other run goes back
    double repeatDelay = 0;  ///< seconds of rest between runs
    Callback onComplete;
};

enum class Effect { zoom, fly, fade, photo };

/// The stage's corners, edge middles and centre, row by row.
enum class StartPoint { topLeft = 1, top, topRight, left, centre, right, bottomLeft, bottom, bottomRight };

/// Brings a node in, showing it at once, or takes it out, hiding it at the end. Its placement is never
/// touched. It replaces a transition of the same effect, and any that goes the other way; where it takes one
/// back the same way, it starts from where that one stands.
struct Transition {
    Effect effect = Effect::zoom;
    bool in = true;
    StartPoint startPoint = StartPoint::centre;  ///< of a fly
    double seconds = 0.7;
    Ease ease = Ease::strongOut;
    Callback onComplete;
};

}  // namespace whisk
