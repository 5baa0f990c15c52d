// Recipe 7. Its artwork is assets/clips/kitchen/cupcakes.xml.
#include "screens/kitchen/guided/guided_recipe.h"

namespace whisk::guided {
namespace {

using enum Step;

/// The numbers of the parts "foodMc".
enum Item {
    // The order is part of the data: part names, instruction frames and carry frames are all
    // worked out from these numbers, so an item put in between would shift those after it.
    butter = 1,
    scissors,
    sugar,
    flour,
    bakingPowder,
    milk,
    salt,
    vanilla,
    oil,
    eggs,
    cream,
    balloonWhisk,
    sprinkles,
};

constexpr const char* bowl = "mainAnim";
constexpr const char* batter = "topViewMc.topCream";
constexpr const char* oven = "ovenMc";
constexpr const char* tray = "cupCakeMc";
constexpr const char* cupcakes = "decoClip";

constexpr int stirTool = 8;
constexpr int stirPath = 6;
constexpr int cups = 6;

// An item is offered on the frame one past its number and carried on the one 28 past it: flour is
// 4, so foodMc4 is offered on 5 and carried on 32. Only the eggs repeat, as the chain pours them
// four times.
Errand toBowl(Item item) {
    return {.part = numbered("foodMc", item),
            .offer = item + 1,
            .held = item + 28,
            .aim = 16,
            .target = bowl,
            .repeats = item == eggs};
}

/// The bowl plays the item's segment.
Row pour(Item item, Step step = steptwo1) {
    // The eggs after the first pass steptwo10, which the bowl's clip calls at the end of the first
    // three.
    return errandStep(step, toBowl(item));
}

/// The item lands in the bowl on a single frame.
Row putIn(Item item) {
    // No clip calls a step here, so the pause is what leads on to the next row. The salt, for one,
    // takes the bowl from its stop on 228 to 229.
    return errandStep(steptwo1, toBowl(item), {Advance{bowl}, shortPause});
}

Row snipSugar() {
    // The frames follow the same sums as in toBowl(), 2 + 1 and 2 + 28, but the scissors go to the
    // sugar, foodMc3. Their aim, 4, is also the frame on which the sugar is offered next.
    return errandStep(steptwo1, {.part = "foodMc2", .offer = 3, .held = 30, .aim = 4, .target = "foodMc3"});
}

Row stir() {
    // Play names no frame, so the bowl goes on from where putIn() left it, 229 after the salt and
    // 722 after the sprinkles, and one row serves both. The bowl starts only when the path has
    // been drawn.
    return {steptwo7,
            {Carry{.held = stirTool, .showsPointer = true}, FollowPath{stirPath}, Play{bowl}, EndCarry{},
             AwaitClip{}}};
}

Chain mixBatter() {
    // The praise has the step dreamFunc03, so it must stand right after each row whose segment of
    // the bowl ends in that call. In steptwo3 the player's moves take the bowl from 60 to 121, a
    // frame each, and the call of steptwo4 there ends the mixing, though the clip has more frames.
    const Row praise = praiseStep(dreamFunc03);
    const Row chooser = chooserStep(dreamFunc04);
    // clang-format off
    return {
        stageStep(startFunc03, 1, {"foodMc1", "foodMc3", bowl}),
        putIn(butter),
        {steptwo2, {Panel{}, ZoomIn{{"foodMc2"}}}},
        snipSugar(), pour(sugar), praise, chooser,
        {steptwo3, {Carry{.held = 42, .instruction = 17},
                    Mix{.mixed = bowl, .target = bowl, .pressNeedsContact = true}}},
        {steptwo4, {EndCarry{}, shortPause}}, praise, chooser,

        stageStep(steptwo5, 2, {"foodMc5", "foodMc4"}),
        pour(flour), pour(bakingPowder), praise, chooser,

        stageStep(steptwo6, 3, {"foodMc6", "foodMc7"}),
        pour(milk), putIn(salt), stir(), praise, chooser,

        stageStep(steptwo8, 4, {"foodMc8", "foodMc9"}),
        pour(vanilla), pour(oil), praise, chooser,

        stageStep(steptwo9, 5, {"foodMc10", "foodMc11"}),
        pour(eggs), pour(eggs, steptwo10), pour(eggs, steptwo10), pour(eggs, steptwo10), praise, chooser,
        pour(cream), praise, chooser,
        {steptwo11, {Panel{}, ZoomOut{{"foodMc10"}}, shortPause}},

        stageStep(steptwo12, 6, {"foodMc12", "foodMc13"}),
        pour(balloonWhisk), putIn(sprinkles), stir(), praise, chooser,
    };
    // clang-format on
}

Chain fillCups() {
    const Part spoonMc = "topViewMc.spoonMc";
    // The first pick of the spoon and the five refills use the same carry and instruction frames.
    const Carry emptySpoon{.held = 43, .instruction = 19};
    Chain rows{
        {steptwo13,
         {Panel{}, Show{{"backMc", "topViewMc"}}, ZoomIn{{batter, "topViewMc.topCup", spoonMc}}, shortPause}},
        errandStep(steptwo14, {.part = spoonMc,
                               .offer = 18,
                               .held = emptySpoon.held,
                               .aim = emptySpoon.instruction,
                               .target = batter})};
    // A cup is filled in two calls: the batter's clip calls steptwo15 when the spoon is full, and
    // the cup's clip calls steptwo16 when it has been emptied. DropOn ends the carry, so each row
    // starts a new one, with frame 44 for the full spoon. The instruction runs from 20 for the
    // first cup to 25 for the sixth.
    for (int cupCount = 1; cupCount <= cups; ++cupCount) {
        const Part cup = numbered("topViewMc.topCup.c", cupCount);
        rows.push_back(
            {steptwo15,
             {Carry{.held = 44, .instruction = cupCount + 19}, DropOn{cup}, Play{cup}, AwaitClip{}}});
        // The first spoonful comes from steptwo14, so six cups need five refills, which together
        // use up the six segments of the batter's clip.
        if (cupCount < cups) {
            rows.push_back({steptwo16, {emptySpoon, DropOn{batter}, Play{batter}, AwaitClip{}}});
        }
    }
    // The sixth cup's clip calls steptwo16 like the others, so its wait needs a row with that step
    // even though nothing is left to fill.
    rows.push_back({steptwo16, {shortPause}});
    return rows;
}

// The tray is hidden as steptwo19 takes it up, and comes back one frame further on once steptwo24
// has set it down. In between, steptwo21 plays the oven to its stop on 106, which calls steptwo22;
// that row hides ovenMc.redMc before the oven is used again.
Chain bake() {
    // clang-format off
    return {
        {steptwo17, {Panel{}, EnterStage{7}, Hide{{"backMc", "topViewMc"}}, ZoomIn{{oven, tray}}, shortPause}},
        ovenStep(steptwo18, 26, oven),
        {steptwo19, {Tap{27}, Hide{{tray}}, Carry{.held = 45, .instruction = 28},
                     DropOn{hitClip}, Advance{oven}, longPause}},
        ovenStep(steptwo20, 29, oven),
        {steptwo21, {Tap{30}, Play{oven}, AwaitClip{}}},
        {steptwo22, {Tap{31}, Hide{{"ovenMc.redMc"}}, longPause}},
        ovenStep(steptwo23, 32, oven),
        {steptwo24, {Tap{33}, Advance{oven}, Carry{.held = 46, .instruction = 34},
                     DropOn{hitClip}, Show{{tray}}, Advance{tray}, longPause}},
        ovenStep(steptwo25, 35, oven),
    };
    // clang-format on
}

/// Decorations 2 to 4, whose clips call nothing.
Row layOn(int cupDecoCount) {
    // These numbers carry on from the first decoration's 36 and 47 in decorate(): the second is
    // offered on 37 and carried on 48, the fourth on 39 and 50.
    const Errand errand{.part = numbered("decoMc", cupDecoCount),
                        .offer = cupDecoCount + 35,
                        .held = cupDecoCount + 46,
                        .aim = 40,
                        .target = cupcakes};
    const Part laid = numbered("decoClip.deco", cupDecoCount);
    return errandStep(steptwo27, errand, {Show{{laid}}, Play{laid}, longPause});
}

Chain decorate() {
    // The first decoration waits twice. Its clip decoMc1 plays before the carry and calls
    // steptwo28; then the laid frosting plays from frame 2, which has its sound cue, and calls
    // steptwo27 on 30. That is the step of layOn(2), which therefore has to come next.
    const Part frosting = "decoClip.deco1";
    // clang-format off
    return {
        {steptwo26, {Panel{}, EnterStage{8}, Hide{numbered("decoClip.deco", 1, 4)},
                     ZoomIn{{cupcakes, "decoMc1", "decoMc2", "pl2"}}, shortPause}},
        {steptwo27, {Pick{"decoMc1", 36}, Play{"decoMc1"}, AwaitClip{}}},
        {steptwo28, {Carry{.held = 47, .instruction = 40},
                     DropOn{cupcakes}, Show{{frosting}}, Play{.part = frosting, .from = 2}, AwaitClip{}}},
        layOn(2), praiseStep(dreamFunc03), chooserStep(dreamFunc04),

        stageStep(steptwo29, 9, {"decoMc3", "decoMc4", "pl3", "pl4"}),
        layOn(3), layOn(4), praiseStep(dreamFunc03), chooserStep(dreamFunc04),
        lastStep(steptwo30),
    };
    // clang-format on
}

// The segments of a clip stand in the order in which the chain plays them, and each names the step
// of the row that follows. The single frames of putIn() open a segment: the sprinkles move the
// bowl from 721 to 722, just before the blender starts on 723. The oven's cues on 107 and 109 lie
// past its only stop, so they belong to the clip and not to a segment.
StepClips<Step> clips() {
    using enum Sound;
    return {
        {.symbol = "Group6copy_2622",
         .delay = atOnce,
         .segments = {{.stop = 60, .cues = {cue(12, powder2)}, .step = dreamFunc03},
                      {.stop = 121, .cues = cuesAt({66, 76, 87, 98, 109}, mixer1), .step = steptwo4},
                      {.stop = 147, .cues = {cue(130, powder)}, .step = steptwo1},
                      {.stop = 177, .cues = {cue(158, powder)}, .step = dreamFunc03},
                      {.stop = 228, .cues = {cue(188, oilPouring)}, .step = steptwo1},
                      {.stop = 321, .cues = {alone(230, blender), silence(314)}, .step = dreamFunc03},
                      {.stop = 397, .cues = {cue(340, oilPouring)}, .step = steptwo1},
                      {.stop = 462, .cues = {cue(413, oilPouring)}, .step = dreamFunc03},
                      {.stop = 492, .cues = {cue(472, egg)}, .step = steptwo10},
                      {.stop = 526, .cues = {cue(503, egg)}, .step = steptwo10},
                      {.stop = 562, .cues = {cue(535, egg)}, .step = steptwo10},
                      {.stop = 600, .cues = {cue(572, egg)}, .step = dreamFunc03},
                      {.stop = 675, .cues = {cue(611, oilPouring)}, .step = dreamFunc03},
                      {.stop = 721, .cues = cuesAt({682, 694, 703, 713}, mixer1), .step = steptwo1},
                      {.stop = 813, .cues = {alone(723, blender), silence(809)}, .step = dreamFunc03}}},
        scissorsClip(steptwo1),
        {.symbol = "Symbol9copy7_2700",
         .delay = atOnce,
         .segments = {{.stop = 23, .cues = {cue(9, powder)}, .step = steptwo15},
                      {.stop = 46, .cues = {cue(33, powder)}, .step = steptwo15},
                      {.stop = 69, .cues = {cue(55, powder)}, .step = steptwo15},
                      {.stop = 92, .cues = {cue(79, powder)}, .step = steptwo15},
                      {.stop = 115, .cues = {cue(102, powder)}, .step = steptwo15},
                      {.stop = 138, .cues = {cue(125, powder)}, .step = steptwo15}}},
        oneSegment("Symbol8copy8_2698", {.stop = 18, .cues = {cue(5, powder)}, .step = steptwo16}),
        {.symbol = "Group6_2666",
         .delay = atOnce,
         .segments = {{.stop = 106, .cues = {alone(5, timesound), silence(105)}, .step = steptwo22}},
         .cues = {cue(2, OvenOpen), cue(4, OvenClose), cue(107, OvenOpen), cue(109, OvenClose)}},
        oneSegment("Group2copy3_2674", {.stop = 23, .step = steptwo28}),
        oneSegment("Cream_2684", {.stop = 30, .cues = {cue(2, oilPouring)}, .step = steptwo27}),
    };
}

}  // namespace

// foodMc2 is hidden at entry with the parts of stage 1 but is not in the list of startFunc03: the
// scissors come in only with steptwo2, after the butter. topViewMc and backMc wait for fillCups(),
// and bake() hides them again.
Recipe cupcakeRecipe() {
    return {.label = Label::bg51,
            .next = Label::deco5,
            .kitchenClip = "mainClip",
            .hiddenAtEntry = {"foodMc1", "foodMc2", "foodMc3", bowl, "done_bt1", "backMc", "topViewMc"},
            .pathTools = {stirTool},
            .pressRestartsPath = true,
            .chain = joined({mixBatter(), fillCups(), bake(), decorate()}),
            .clips = clips()};
}

}  // namespace whisk::guided
