// The screens of the game, and the recipes that lead through them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "runtime/artwork/parameters.h"

namespace whisk {

/// Each recipe's screens stand in the order in which they are played.
// clang-format off
enum class Label {
    startup, playpage, levelpage, empty,
    purch5, purch6, Lev5, deco3,                     // chocolate cheesecake
    purch3, purch4, Lev4, deco2,                     // strawberry layer cake
    purch1, purch2, Lev3, deco1,                     // banana split
    bg21, bg22, bg23, bg24, bg25, bg26, bg27, bg28,  // doughnuts
    bg11, bg12, bg13, bg14, bg15, bg16, bg17, bg18,  // waffle stack
    purch7, purch8, bg41, deco4,                     // burger cake
    purch9, purch10, bg51, deco5,                    // cupcakes
};
// clang-format on

/// The label as it is spelt above.
std::string_view nameOf(Label label);
std::optional<Label> labelNamed(std::string_view name);

/// A screen's clip and its parameters.
struct ScreenArtwork {
    std::string symbol;
    Parameters parameters;
};

inline constexpr int recipeCount = 7;

/// Where each card leads, from card 1 on.
inline constexpr std::array<Label, recipeCount> shopOfRecipe{
    Label::purch5, Label::purch3, Label::purch1, Label::bg21, Label::bg11, Label::purch7, Label::purch9};

/// The screen that a player who goes straight on comes to next, while `levNum` is the current card.
Label likelyAfter(Label label, int levNum);

}  // namespace whisk
