/*
 * Works out each curve from one closed formula over the share of time, and finds a curve by its
 * name. The two ends are settled before any formula runs, so the formulas need only hold between
 * them. Nothing is kept from one call to the next.
 */
#include "runtime/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace whisk {
namespace {

/// A fall and three ever lower hops, each a parabola.
double bounce(double share) {
    // Times here run from 0 to 2.75. At `apex` the motion is `height` short of the target, and it
    // meets the target again at `end`.
    struct Hop {
        double end;
        double apex;
        double height;
    };
    constexpr double length = 2.75;
    // Each height is the square of half its hop's width, so neighbouring parabolas meet at the
    // target: the hop from 1 to 2 has 0.5 * 0.5 = 0.25. Change one number and the curve gets a
    // step.
    constexpr std::array<Hop, 4> hops{
        {{1, 0, 1}, {2, 1.5, 0.25}, {2.5, 2.25, 0.0625}, {length, 2.625, 0.015625}}};
    const double time = share * length;
    for (const Hop& hop : hops) {
        if (time < hop.end) {
            return 1 - hop.height + (time - hop.apex) * (time - hop.apex);
        }
    }
    return 1;
}

}  // namespace

double ease(Ease curve, double share) {
    // Some formulas miss their ends: at 1 the elastic one would give 1 + 1/2048.
    if (share <= 0 || share >= 1) {
        return share <= 0 ? 0 : 1;
    }
    using std::numbers::pi;
    constexpr double overshoot = 1.70158;  // a tenth past the target
    const double left = 1 - share;
    switch (curve) {
        case Ease::linear:
            return share;
        case Ease::in:
            return share * share;
        case Ease::out:
            return 1 - left * left;
        case Ease::inOut:
            return (1 - std::cos(pi * share)) / 2;
        case Ease::cubicInOut:
            return share < 0.5 ? 4 * std::pow(share, 3) : 1 - 4 * std::pow(left, 3);
        case Ease::strongOut:
            return 1 - std::pow(left, 5);
        case Ease::back:
            return 1 - left * left * ((overshoot + 1) * left - overshoot);
        case Ease::bounce:
            return bounce(share);
        case Ease::elastic:
            return 1 - std::pow(2, -10 * share) * std::cos(share * 20 * pi / 3);
        case Ease::elasticInOut: {
            // The elastic curve runs outward from the middle both ways, at half size. At 0.75 the
            // distance is 0.5, where elastic gives 1.015625, so the result is 0.5 + 0.5078; at
            // 0.25 it is as far below 0.5.
            const double sprung = ease(Ease::elastic, std::abs(share - left)) / 2;
            return share < 0.5 ? 0.5 - sprung : 0.5 + sprung;
        }
        case Ease::jump:
            break;
    }
    return 0;
}

std::optional<Ease> easeNamed(std::string_view name) {
    // Keep the count equal to the rows: spare ones would have an empty name and answer to it.
    constexpr std::array<std::pair<std::string_view, Ease>, 10> names{{
        {"linear", Ease::linear},
        {"in", Ease::in},
        {"out", Ease::out},
        {"inOut", Ease::inOut},
        {"cubicInOut", Ease::cubicInOut},
        {"strongOut", Ease::strongOut},
        {"back", Ease::back},
        {"bounce", Ease::bounce},
        {"elastic", Ease::elastic},
        {"jump", Ease::jump},
    }};
    for (const auto& [known, curve] : names) {
        if (known == name) {
            return curve;
        }
    }
    return std::nullopt;
}

}  // namespace whisk
