#include "screens/kitchen/guided/guided_recipe.h"

#include <algorithm>
#include <array>

namespace whisk::guided {
namespace {

constexpr Wait praiseLength{2500};

}  // namespace

std::span<const Recipe> recipes() {
    static const std::array all{burgerRecipe(), cupcakeRecipe()};
    return all;
}

const Recipe* recipeOf(Label label) {
    const auto found = std::ranges::find(recipes(), label, &Recipe::label);
    return found == recipes().end() ? nullptr : &*found;
}

void append(Chain& chain, const Chain& stretch) {
    chain.insert(chain.end(), stretch.begin(), stretch.end());
}

Part numbered(std::string_view prefix, int number) {
    return Part(prefix) + std::to_string(number);
}

Row stageStep(Step step, int stage, Parts parts) {
    return {step, {Panel{}, EnterStage{stage}, ZoomIn{std::move(parts)}, shortPause}};
}

Row praiseStep(Step step) {
    return {step, {Praise{}, praiseLength}};
}

Row chooserStep(Step step) {
    return {step, {EndPraise{}, longPause}};
}

Row lastStep(Step step) {
    return {step, {StarBurst{}, ZoomIn{{"done_bt1"}}, Panel{}, AwaitDone{}}};
}

Row errandStep(Step step, const Errand& errand, std::vector<Act> then) {
    if (then.empty()) {
        then = {Play{errand.target}, AwaitClip{}};
    }
    Row row{
        step,
        {Pick{errand.part, errand.offer}, errand.repeats ? Act(Advance{errand.part}) : Hide{{errand.part}},
         Carry{errand.held, errand.aim}, DropOn{errand.target}}};
    row.acts.insert(row.acts.end(), then.begin(), then.end());
    return row;
}

StepClip<Step> oneSegment(std::string_view symbol, Segment<Step> segment) {
    return {.symbol = symbol, .delay = atOnce, .segments = {std::move(segment)}};
}

StepClip<Step> scissorsClip(Step then) {
    return oneSegment("Symbol2copy22_2642", {.stop = 16, .cues = {cue(3, Sound::scissors)}, .step = then});
}

}  // namespace whisk::guided
