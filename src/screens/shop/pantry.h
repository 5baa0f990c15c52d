// The checkout's second half: ten things are carried, in order, from the table to their places.
#pragma once

#include "runtime/clip.h"
#include "runtime/scope.h"

namespace whisk {

class GameRoot;

class Pantry {
public:
    /// Starts at once, on the children that `clip` shows now. `onTidy` follows the last thing put in place.
    Pantry(GameRoot& root, Scope& scope, Clip& clip, Callback onTidy);

private:
    void armNextPlace();
    void pickUp(Event& event);
    void testDrop();
    Clip& currentPlace() const;

    GameRoot& root_;
    Scope& scope_;
    Clip& clip_;
    Clip& hand_;
    Clip& cursor_;
    Callback onTidy_;
    int place_ = 0;  ///< the one armed last, from 1
};

}  // namespace whisk
