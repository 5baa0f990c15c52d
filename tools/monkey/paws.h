// Pointer input without a plan: several fingers and a mouse, mostly aimed where something may answer.
#pragma once

#include <map>
#include <vector>

#include "dice.h"
#include "support/test_stage.h"

namespace whisk {

class Paws {
public:
    Paws(TestStage& game, Dice& dice) : game_(game), dice_(dice) {}

    /// Looks for the buttons and hints that are on the stage now. Without `leaving`, it keeps off the few
    /// that would cut a visit to a screen short.
    void lookAround(bool leaving);

    void tap();
    /// Several taps on one spot, quicker than the game's ticks.
    void drum();
    void swipe();
    void hover();
    /// One more finger comes down and stays, or one of those that stay moves or lifts.
    void fidget();
    void liftAll();

private:
    void collectTargets(const Node& node, bool leaving);
    Point aim();
    Point aimAnywhere();
    Pointer::Id anyPointer();
    void send(Input::Kind kind, Pointer::Id pointer, Point position);
    void maybeLinger();

    TestStage& game_;
    Dice& dice_;
    std::vector<Rect> targets_;
    std::vector<Rect> spared_;
    std::map<Pointer::Id, Point> down_;
    Point last_;
};

}  // namespace whisk
