// What differs between the seven decorating screens. Their looks are in assets/clips/decorate.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "shell/label.h"

namespace whisk {

struct DecorateRow {
    Label label;  ///< also names the screen's clip
    int recipe;
    int screenDigit;  ///< in the keys of the save store
    int items = 20;   ///< on each tab
    /// The y of each gallery when it is scrolled to its end.
    double stripBottom = -560;
    double panelBottom;
    int bites = 13;
    bool changesBackdrop = true;  ///< when the eating starts
    /// Inside the dish: the clip that is eaten, and for each tab the one or two layers that show its item.
    std::string_view maskedClip = "cakeMc";
    std::vector<std::vector<std::string_view>> layers;

    int tabs() const { return static_cast<int>(layers.size()); }
};

std::span<const DecorateRow> decorateRows();
/// None for the label of another kind of screen.
const DecorateRow* decorateRowOf(Label label);

}  // namespace whisk
