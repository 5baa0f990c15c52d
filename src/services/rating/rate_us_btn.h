// The code behind the rate-us button of the title, the level select and the recipe ends.
#pragma once

#include "runtime/scope.h"

namespace whisk {

class RateBoxExample;

/// Attach it to the button's clip. It hides a button that has no more to ask; a screen may then show or
/// hide it by a rule of its own.
class RateUsBtn {
public:
    static constexpr std::string_view symbol = "RateUsBtn";

    /// There is a `rateBox` only where the ad network is supported. Without one, the button shows and does
    /// nothing.
    RateUsBtn(Stage& stage, Node& button, RateBoxExample* rateBox);

private:
    void displayRating();

    RateBoxExample* rateBox_;
    Scope scope_;
};

}  // namespace whisk
