// Recipe 4, the doughnuts. Its artwork is in assets/clips/kitchen/doughnuts; between the tin and the plate
// stands the oven, which is no row.
#include "screens/kitchen/preparation/doughnut_rules.h"
#include "screens/kitchen/preparation/preparation_chains.h"

namespace whisk {
namespace {

using enum Sound;

// clang-format off

/// Flour, sugar and yeast are snipped open and emptied, each into a bowl of its own.
PreparationRow packets() {
    return {
        .label = Label::bg23, .rules = rulesOf<PacketsAndScissors>,
        .next = Label::bg24,
        .clips = {stepClip("Symbol121_1436", {
                      {56, cuesAt({10, 31}, powder2)},
                      {117, cuesAt({65, 89}, powder2)},
                      {174, cuesAt({127, 149}, powder2)}}),
                  {.symbol = "Symbol122_1449", .segments = {{.stop = 15}}}}};
}

/// Butter, four eggs and the sugar are whisked; then flour, yeast, milk, a spoon of honey and sprinkles.
PreparationRow batter() {
    return {
        .label = Label::bg24, .rules = rulesOf<BatterAndSpoon>,
        .opening = {1}, .handOffset = 80,
        .byProxy = {2}, .repeated = {.item = 2, .bound = 185},
        .changes = {{.after = 1, .arrive = {2}},
                    {.after = 2, .leave = {2}, .arrive = {3, 4}, .leaveFirst = true},
                    {.after = 4, .arrive = {5, 6}},
                    {.after = 6, .arrive = {7}},
                    {.after = 7, .arrive = {8, 9}},
                    {.after = 9, .leave = {8}, .arrive = {10, 11}}},
        .lastItem = 11, .next = Label::bg25,
        .clips = {stepClip("Symbol9_1460", {
                      {41, {cue(22, mixer1)}},
                      {81, {cue(49, egg)}},
                      {121, {cue(90, egg)}},
                      {160, {cue(129, egg)}},
                      {201, {cue(167, egg)}},
                      {257, cuesAt({211, 232}, powder2)},
                      {402, {alone(260, blender), silence(378), silence(381)}},
                      {464, cuesAt({420, 440}, powder2)},
                      {529, cuesAt({477, 498}, powder2)},
                      {592, {cue(535, bottleopen), cue(555, oilPouring)}},
                      {629, {cue(606, mixer1)}},
                      {683, cuesAt({633, 637, 640, 644, 648, 651, 657, 661, 664, 670, 674, 677}, powder)},
                      {826, {alone(686, blender), silence(808)}}}),
                  stepClip("Symbol1copy_1476", {{31, {}}}, CallBack::inner)}};
}

/// The brush, then the piping bag.
PreparationRow tin() {
    return {
        .label = Label::bg25, .rules = rulesOf<RingTin>,
        .opening = {1},
        .changes = {{.after = 1, .arrive = {2}}},
        .next = Label::bg26,
        .clips = {stepClip("Symbol12copy_1481", {{40, {}}}),
                  stepClip("Tween9_1484", {{21, {}}}, CallBack::inner)}};
}

/// Four doughnuts, each out of its bowl of icing; then the sprinkles.
PreparationRow plate() {
    return {
        .label = Label::bg27, .rules = rulesOf<DoughnutPlate>,
        .opening = {1}, .handOffset = 200,
        .byProxy = {1, 2, 3, 4}, .proxyShowsItem = true,
        .changes = {{.after = 1, .leave = {1}, .arrive = {2}},
                    {.after = 2, .leave = {2}, .arrive = {3}},
                    {.after = 3, .leave = {3}, .arrive = {4}},
                    {.after = 4, .leave = {4}, .arrive = {5}}},
        .lastItem = 5, .endSound = starMc, .next = Label::bg28};
}

// clang-format on

}  // namespace

std::vector<PreparationRow> doughnutChain() {
    return {packets(), batter(), tin(), plate()};
}

}  // namespace whisk
