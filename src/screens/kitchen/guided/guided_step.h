// The steps of the two guided kitchens: the keys of their chains' rows, and what their clips call.
#pragma once

namespace whisk::guided {

// clang-format off
enum class Step {
    // Cupcakes.
    startFunc03, dreamFunc03, dreamFunc04,
    steptwo1, steptwo2, steptwo3, steptwo4, steptwo5, steptwo6, steptwo7, steptwo8, steptwo9, steptwo10,
    steptwo11, steptwo12, steptwo13, steptwo14, steptwo15, steptwo16, steptwo17, steptwo18, steptwo19,
    steptwo20, steptwo21, steptwo22, steptwo23, steptwo24, steptwo25, steptwo26, steptwo27, steptwo28,
    steptwo29, steptwo30,
    // Burger cake.
    startFunc01, stepone1, dreamFunc01, dreamFunc02, dreamFunc001, dreamFunc002,
    stepFunc02, stepFunc03, stepFunc04, stepFunc05, stepFunc06, stepFunc07, stepFunc08, stepFunc09,
    stepFunc10, stepFunc11, stepFunc12, stepFunc13, stepFunc14, stepFunc15, stepFunc16, stepFunc17,
    stepFunc18, stepFunc19, stepFunc20, stepFunc21, stepFunc22, stepFunc23, stepFunc24, stepFunc25,
    stepFunc26, stepFunc27, stepFunc28, stepFunc29, stepFunc30, stepFunc31, stepFunc32, stepFunc33,
    stepFunc34, stepFunc35, stepFunc36, stepFunc37,
};
// clang-format on

}  // namespace whisk::guided
