// Recipe 5, the blueberry waffle stack. Its artwork is in assets/clips/kitchen/waffles.
#include "screens/kitchen/preparation/preparation_chains.h"
#include "screens/kitchen/preparation/waffle_rules.h"

namespace whisk {
namespace {

using enum Sound;

// clang-format off

/// Butter, milk, four eggs, vanilla, cream, sifted flour and the whisk; then the knife for the fruit.
PreparationRow batter() {
    return {
        .label = Label::bg13, .rules = rulesOf<BatterAndBoard>,
        .opening = {1, 2}, .tallItems = {2, 5}, .handOffset = 150,
        .byProxy = {3}, .repeated = {.item = 3, .bound = 280},
        .changes = {{.after = 2, .arrive = {3}},
                    {.after = 3, .leave = {3}, .arrive = {4, 5}, .leaveFirst = true},
                    {.after = 5, .arrive = {6, 7}}},
        .next = Label::bg14,
        .clips = {stepClip("Symbol8_1042", {
            {68, cuesAt({16, 42}, mixer1)},
            {136, {cue(74, bottleopen), cue(94, oilPouring)}},
            {174, {cue(148, egg)}},
            {211, {cue(187, egg)}},
            {249, {cue(220, egg)}},
            {289, {cue(263, egg)}},
            {356, {cue(295, bottleopen), cue(310, oilPouring)}},
            {417, {cue(364, bottleopen), cue(385, oilPouring)}},
            {518, cuesAt({425, 434, 444, 452, 463, 468, 474, 482, 490, 496, 503, 511, 514}, powder)},
            {616, {alone(520, blender), silence(598), silence(600), silence(606), silence(612)}}})}};
}

/// Open, pour the batter, close, bake.
PreparationRow waffleIron() {
    return {
        .label = Label::bg14, .rules = rulesOf<WaffleIron>,
        .handOffset = 100,
        .next = Label::bg15,
        .clips = {stepClip("Symbol13_1095", {
            {9, {cue(2, bottleopen)}},
            {31, {cue(16, powder2)}},
            {40, {cue(32, OvenClose)}},
            {115, {alone(41, process), silence(114)}}})}};
}

/// Blueberries and the masher.
PreparationRow mashedBerries() {
    return {
        .label = Label::bg15, .rules = rulesOf<PreparationScreen>,
        .opening = {1}, .handOffset = 230,
        .changes = {{.after = 1, .arrive = {2}}},
        .lastItem = 2, .next = Label::bg16,
        .clips = {stepClip("Symbol4_1109", {
            {2, {}},
            {209, cuesAt({25, 45, 65}, mixer1)}})}};
}

/// Cream, the mashed berries, the lid, the button; then a dip of the knife.
PreparationRow berryCream() {
    return {
        .label = Label::bg16, .rules = rulesOf<CreamAndKnife>,
        .opening = {1, 2}, .handOffset = 130,
        .changes = {{.after = 2, .arrive = {3}}, {.after = 3, .arrive = {4}}},
        .next = Label::bg17,
        .clips = {stepClip("Symbol12_1119", {
            {50, cuesAt({15, 30}, mixer1)},
            {111, cuesAt({60, 75}, mixer1)},
            {112, {cue(112, OvenClose)}},
            {221, {alone(113, process), silence(207)}},
            {247, {cue(231, mixer1)}}})}};
}

/// Waffles, piped cream, banana slices, more waffles, blueberries.
PreparationRow stacking() {
    return {
        .label = Label::bg17, .rules = rulesOf<WaffleStack>,
        .opening = {1, 2}, .handOffset = 200,
        .byProxy = {1, 3, 4}, .proxyShowsItem = true,
        .changes = {{.after = 2, .leave = {1, 2}, .arrive = {3, 4}},
                    {.after = 4, .leave = {3, 4}, .arrive = {5}}},
        .lastItem = 5, .next = Label::bg18};
}

// clang-format on

}  // namespace

std::vector<PreparationRow> waffleChain() {
    return {batter(), waffleIron(), mashedBerries(), berryCream(), stacking()};
}

}  // namespace whisk
