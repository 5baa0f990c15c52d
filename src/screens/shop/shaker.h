// Shakes nodes about where they stand, ever less, until they are still again.
#pragma once

#include <map>

#include "runtime/scope.h"

namespace whisk {

class Shaker {
public:
    explicit Shaker(Scope& scope) : scope_(scope) {}

    /// Shaking a node that still shakes adds to its ticks, and so to its amplitude in pixels, up to the cap.
    /// The node must outlive the scope's tasks.
    void shake(Node& node, int frames = 10, int maxShakeAmount = 30);

private:
    struct Shake {
        int shakeTime = 0;  ///< ticks left
        int maxShakeAmount = 0;
        Point startPosition;
        Handle ticking;
    };

    void step(Node& node, Shake& shake);

    Scope& scope_;
    std::map<const Node*, Shake> shakes_;
};

}  // namespace whisk
