/*
 * Turns labels into names and back by position, and predicts the next screen from the order of the
 * enumerators. The names must therefore follow Label exactly; the assertion checks only their
 * number.
 */
#include "shell/label.h"

#include <algorithm>

namespace whisk {
namespace {

// clang-format off
constexpr auto names = std::to_array<std::string_view>({
    "startup", "playpage", "levelpage", "empty",
    "purch5", "purch6", "Lev5", "deco3",
    "purch3", "purch4", "Lev4", "deco2",
    "purch1", "purch2", "Lev3", "deco1",
    "bg21", "bg22", "bg23", "bg24", "bg25", "bg26", "bg27", "bg28",
    "bg11", "bg12", "bg13", "bg14", "bg15", "bg16", "bg17", "bg18",
    "purch7", "purch8", "bg41", "deco4",
    "purch9", "purch10", "bg51", "deco5",
});
// clang-format on

static_assert(names.size() == static_cast<std::size_t>(Label::deco5) + 1,
              "a label is missing from one of the lists");

}  // namespace

std::string_view nameOf(Label label) {
    return names[static_cast<std::size_t>(label)];
}

Label likelyAfter(Label label, int levNum) {
    if (label == Label::levelpage) {
        // Card 1 is at index 0; at() throws for a levNum outside 1 to 7.
        return shopOfRecipe.at(levNum - 1);
    }
    // deco5 is the last enumerator, so adding one would leave the list.
    if (label == Label::empty || label == Label::deco5) {
        return label == Label::empty ? Label::levelpage : Label::playpage;
    }
    const auto next = static_cast<Label>(static_cast<int>(label) + 1);
    // Running into another recipe's shop means that this recipe is over: after deco3 comes purch3,
    // so the answer is empty.
    return std::ranges::find(shopOfRecipe, next) != shopOfRecipe.end() ? Label::empty : next;
}

std::optional<Label> labelNamed(std::string_view name) {
    const auto* found = std::ranges::find(names, name);
    return found != names.end() ? std::optional(static_cast<Label>(found - names.begin())) : std::nullopt;
}

}  // namespace whisk
