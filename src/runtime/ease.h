// Easing curves: how far a motion has come (0 to 1) after a share of its time (0 to 1).
#pragma once

#include <optional>
#include <string_view>

namespace whisk {

enum class Ease {
    linear,
    in,     ///< quadratic
    out,    ///< quadratic
    inOut,  ///< sine
    cubicInOut,
    strongOut,  ///< quintic
    back,       ///< overshoots and settles
    bounce,
    elastic,
    elasticInOut,  ///< quivers, springs across, quivers
    jump,          ///< stays, then is there
};

/// Exactly 0 at 0 and exactly 1 at 1.
double ease(Ease curve, double share);

/// The curve that clip files call by the name of its enumerator.
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace whisk
