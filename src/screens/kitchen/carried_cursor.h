// The clip `dragMc`, which rides on the pointer in place of the thing carried. Each of its frames is one
// thing, frame 1 is nothing, and its child `hitMc` is what has to touch a target.
#pragma once

namespace whisk {

class Clip;
class Node;
class Scope;

class CarriedCursor {
public:
    static constexpr int nothing = 1;

    CarriedCursor(Scope& scope, Clip& dragMc) : scope_(scope), dragMc_(dragMc) {}

    /// Starts a carry of the thing on `frame`, and hides the system's pointer. A release does not end it.
    void dragFun(int frame);
    /// Ends the carry and parks the cursor off the screen.
    void dropFun();

    int frame() const;
    bool touches(const Node& target) const;

private:
    Scope& scope_;
    Clip& dragMc_;
};

}  // namespace whisk
