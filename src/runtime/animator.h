// Runs the tweens and transitions of a stage.
#pragma once

#include <memory>
#include <vector>

#include "runtime/tween.h"

namespace whisk {

class Node;

class Animator {
public:
    // Takes over from older tweens on the node just the properties that `tween` targets.
    Handle start(Node& node, Tween tween, Milliseconds now);
    Handle start(Node& node, Transition transition, Milliseconds now);

    // A cancelled motion still counts until `advanceTo` drops it.
    bool busy() const { return !motions_.empty(); }
    void advanceTo(Milliseconds now);

private:
    struct Motion;
    struct TweenMotion;
    struct TransitionMotion;

    template <class Kind>
    std::vector<Kind*> runningOn(const Node& node) const;
    Handle add(const std::shared_ptr<Motion>& motion, Node& node, Milliseconds now);

    // In the order of starting, which is also the order of showing.
    std::vector<std::shared_ptr<Motion>> motions_;
};

}  // namespace whisk
