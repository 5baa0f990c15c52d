// Gives the self-writing clips of the artwork their behaviour, wherever they are placed: the captions of
// assets/clips/captions.xml, and the holder of the language chooser.
#pragma once

#include "runtime/scope.h"

namespace whisk {

class Localization;

class Captions {
public:
    /// `loc` must outlive the clips.
    Captions(Stage& stage, Localization& loc);

private:
    Scope scope_;
};

}  // namespace whisk
