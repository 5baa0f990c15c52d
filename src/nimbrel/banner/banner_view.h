// The code behind the artwork's banner slot: while the clip is on the stage, the banner is built inside it.
#pragma once

#include "runtime/scope.h"

namespace whisk {

class Nimbrel {
public:
    /// The clip's child `nimbrel_btn`, at the scale at which the clip is placed, gives the slot's size.
    Nimbrel(Stage& stage, Clip& clip);

    void setVisible(bool visible);

private:
    void arrived();

    Clip& clip_;
    Scope scope_;
};

}  // namespace whisk
