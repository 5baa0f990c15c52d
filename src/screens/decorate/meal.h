// The eating of a dish, one offered bite after another.
#pragma once

#include "runtime/scope.h"

namespace whisk {

struct DecorateRow;
class GameRoot;

class Meal {
public:
    /// Puts the bite mask on the dish of `screen`. `onEaten` runs a moment after the last bite.
    Meal(GameRoot& root, Clip& screen, const DecorateRow& row, Callback onEaten);

    /// Brings in the prompt, and soon offers the first bite.
    void begin();

private:
    void eatStep();
    void bite();

    GameRoot& root_;
    Node& prompt_;
    Clip& mask_;
    Clip& biteArea_;
    Clip& crumbs_;
    Clip& bittenEdge_;
    int bitesLeft_;
    Callback onEaten_;
    Scope scope_;
};

}  // namespace whisk
