// The tables that make one kitchen screen out of the common mechanism. The words that their scripts are
// written in are in kitchen_actions.h; docs/kitchens.md tells how the parts work together.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "screens/kitchen/step_clip.h"
#include "shell/label.h"

namespace whisk {

class Kitchen;

/// A step of the recipe's own enum.
class StepId {
public:
    template <class Step>
    requires std::is_enum_v<Step>
    constexpr StepId(Step step) : value_(static_cast<int>(step)) {}

    constexpr int value() const { return value_; }
    friend bool operator==(StepId, StepId) = default;

private:
    int value_;
};

using Action = std::function<void(Kitchen&)>;
using Script = std::vector<Action>;

/// Instance names: of the kitchen clip's children, or else paths from the screen, such as "icons.ice1".
using Names = std::vector<std::string>;

/// The target of drops that go to a place, not to a thing. It belongs to the hint frame on show.
inline constexpr std::string_view dropArea = "arrow.hit1";

/// The pointer comes onto one of these items, or presses it, while it is armed: a click, then the script.
struct PickRule {
    Names items;  ///< their own names, without a path
    bool staysArmed = false;
    Script does;
};

/// The cursor shows one of these frames and touches the target: a click, the script, and the carry ends.
struct DropRule {
    std::vector<int> carried;
    std::string_view onto;
    Script does;
};

/// The pointer comes onto a step button, or presses it: a click, then the script. The hint goes, unless the
/// script has started a carry.
struct ButtonRule {
    std::string_view name;
    std::vector<int> hints;  ///< the hint frames on which the row holds; none for all
    Script does;
};

struct StepRule {
    StepId step;
    Script does;
};

struct KitchenRecipe {
    Label label;                   ///< also names the screen's clip
    std::string_view kitchenClip;  ///< the instance name of the clip whose frames are the stages
    Label next;                    ///< where the done button leads
    bool pressDrops = false;       ///< besides a move and a release
    Names hiddenAtEntry;           ///< besides the thought bubble and the done button
    StepId firstStep;
    std::vector<PickRule> picks;
    std::vector<DropRule> drops;
    std::vector<ButtonRule> buttons;
    std::vector<StepRule> steps;
    StepClips<StepId> clips;
};

}  // namespace whisk
