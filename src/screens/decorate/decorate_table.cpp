/*
 * Holds the settings of the decorating screens in static rows, built on the first call of
 * decorateRows; decorateRowOf searches them by label. Both hand out views into those rows, which
 * stay in place until the program ends.
 */
#include "screens/decorate/decorate_table.h"

#include <algorithm>

namespace whisk {

std::span<const DecorateRow> decorateRows() {
    // One inner list for each tab. The rows that name this list get copies of it; mm6 lies outside
    // cakeMc, the default maskedClip.
    static const std::vector<std::vector<std::string_view>> cakeLayers{
        {"cakeMc.mm1"}, {"cakeMc.mm2"}, {"cakeMc.mm3"}, {"cakeMc.mm4"}, {"cakeMc.mm5"}, {"mm6"}};
    // What a row leaves out keeps its default, such as 20 items and 13 bites. The number of tabs
    // follows from layers: bg18 lists five, so tabs() gives 5. recipe and screenDigit count
    // separately: recipe 1 has digit 5.
    static const DecorateRow rows[] = {
        {.label = Label::deco3, .recipe = 1, .screenDigit = 5, .panelBottom = -2900, .layers = cakeLayers},
        {.label = Label::deco2, .recipe = 2, .screenDigit = 4, .panelBottom = -2950, .layers = cakeLayers},
        {.label = Label::deco1,
         .recipe = 3,
         .screenDigit = 3,
         .panelBottom = -3000,
         .layers = {{"cakeMc.mm1"},
                    {"cakeMc.mm2"},
                    {"cakeMc.mm3"},
                    {"cakeMc.mm4"},
                    {"cakeMc.mm5"},
                    {"mm6_1", "mm6_2"}}},
        {.label = Label::bg28,
         .recipe = 4,
         .screenDigit = 2,
         .panelBottom = -3500,
         .changesBackdrop = false,
         .maskedClip = "ice1",
         .layers = {{"ice1.c1"}, {"ice1.c2"}, {"ice1.c3"}, {"ice1.c4"}, {"c5"}, {"c6"}}},
        {.label = Label::bg18,
         .recipe = 5,
         .screenDigit = 1,
         .stripBottom = -320,
         .panelBottom = -3150,
         .bites = 9,
         .changesBackdrop = false,
         .maskedClip = "ice1",
         .layers = {{"ice1.c1"}, {"ice1.c2"}, {"ice1.c3"}, {"c4"}, {"c5"}}},
        {.label = Label::deco4, .recipe = 6, .screenDigit = 6, .panelBottom = -3000, .layers = cakeLayers},
        {.label = Label::deco5,
         .recipe = 7,
         .screenDigit = 7,
         .items = 15,
         .panelBottom = -2050,
         .bites = 9,
         .maskedClip = "cakeMc.cakeMc1",
         .layers = {{"cakeMc.cakeMc1.mm1"},
                    {"cakeMc.cakeMc1.mm2"},
                    {"cakeMc.cakeMc1.mm3"},
                    {"cakeMc.mm4"},
                    {"cakeMc.mm5_1", "cakeMc.mm5_2"},
                    {"cakeMc.mm6"}}},
    };
    return rows;
}

const DecorateRow* decorateRowOf(Label label) {
    const auto rows = decorateRows();
    const auto found = std::ranges::find(rows, label, &DecorateRow::label);
    // end() must not be dereferenced, so a label without a row gives null.
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace whisk
