// Recipe 6. Its artwork is in assets/clips/kitchen/burger/.
#include "screens/kitchen/guided/guided_recipe.h"

namespace whisk::guided {
namespace {

using enum Step;

/// The numbers of the parts "itemMc".
enum Item { scissors = 1, sugar, eggs, flour, milk, butter };

constexpr const char* bowl = "bowlAnim";
constexpr const char* batter = "flourMixMc";
constexpr const char* emptyTin = "flourAnim";
constexpr const char* filledTin = "flourAnimMc";
constexpr const char* oven = "ovenAnim";
constexpr const char* bun = "burgerMc";
constexpr const char* knife = "knifeMc";
constexpr const char* handMixer = "mixerMc";
constexpr const char* icingBowl = "whiteMc";
constexpr const char* colouring = "dropsMc";
constexpr const char* bigView = "decoAnim";
constexpr const char* dish = "mainDeco";
constexpr const char* laidTopping = "mainDeco.top";  ///< and its number

// This frame and cuttingTool are listed again in pathTools; the paths in the chain are drawn with
// one or the other.
constexpr int stirTool = 8;
constexpr int cuttingTool = 12;
constexpr int stirPath = 2;
constexpr int firstCut = 4;
constexpr int secondCut = 5;
constexpr int lastTurn = 4;
constexpr int toppingCount = 6;

/// The row, with a line for the debug log as it begins.
Row traced(std::string line, Row row) {
    row.acts.insert(row.acts.begin(), Trace{std::move(line)});
    return row;
}

// Offer and carry frames are both one past the item's number, as frame 1 shows nothing on either
// clip: the eggs are 3, so itemMc3 is offered and carried on frame 4. The scissors go to the
// sugar, itemMc2, and the other items to the bowl. Only the eggs repeat, since the chain asks for
// them four times.
Errand errandOf(Item item) {
    return {.part = numbered("itemMc", item),
            .offer = item + 1,
            .held = item + 1,
            .aim = item == scissors ? 3 : 19,
            .target = item == scissors ? "itemMc2" : bowl,
            .repeats = item == eggs};
}

// These rows share the step stepone1, so a call of it starts whichever comes next in the chain.
// The acts in `then` serve the butter, which has no segment of its own in the bowl's clip.
Row nextItem(Item item, std::vector<Act> then = {}) {
    return traced(std::to_string(item), errandStep(stepone1, errandOf(item), std::move(then)));
}

Row praise() {
    return praiseStep(dreamFunc01);
}

Row chooser() {
    return chooserStep(dreamFunc02);
}

// A wait on a clip ends with the step of the row after it, so the rows must keep to the order of
// the bowl's segments in clips(): sugar to frame 52, four eggs to 83, 117, 154 and 194, flour to
// 224, milk to 301. One row too many or too few would set the later items against the wrong
// segments.
Chain mixBatter() {
    // The first three eggs end in a call of stepFunc03 and the fourth in dreamFunc01, the praise.
    // So the first egg's row keeps the usual stepone1, and the three after it take stepFunc03.
    const Row anotherEgg = errandStep(stepFunc03, errandOf(eggs));
    // clang-format off
    return {
        stageStep(startFunc01, 1, {"itemMc1", "itemMc2", bowl}),
        nextItem(scissors), nextItem(sugar), praise(), chooser(),

        stageStep(stepFunc02, 2, {"itemMc3", "itemMc4"}),
        nextItem(eggs), anotherEgg, anotherEgg, anotherEgg, praise(), chooser(),
        nextItem(flour), praise(), chooser(),

        stageStep(stepFunc04, 3, {"itemMc5", "itemMc6"}),
        nextItem(milk), nextItem(butter, {Advance{bowl}, Wait{300}}),
        {stepFunc05, {Carry{.held = stirTool, .showsPointer = true},
                      FollowPath{stirPath}, Play{bowl}, EndCarry{}, AwaitClip{}}},

        {stepFunc06, {Panel{}, EnterStage{4}, FadeIn{batter}, ZoomIn{{emptyTin}}, shortPause}},
        errandStep(stepFunc07, {.part = batter, .offer = 8, .held = 9, .aim = 9, .target = emptyTin}),
        praise(), chooser(),
        {stepFunc08, {ZoomOut{{emptyTin}}, longPause}},
    };
    // clang-format on
}

// hitClip lies on the instruction clip, so a row has to set its instruction with Carry before it
// can DropOn that spot. The tin is hidden when stepFunc11 picks it, and comes back on its frame 2
// when stepFunc16 has set it down. stepFunc13 plays the oven up to frame 104, whose call of
// stepFunc14 ends the wait.
Chain bake() {
    // clang-format off
    return {
        stageStep(stepFunc09, 5, {filledTin, oven}),
        ovenStep(stepFunc10, 10, oven),
        {stepFunc11, {Pick{filledTin, 11}, Hide{{filledTin}}, Carry{.held = 10, .instruction = 12},
                      DropOn{hitClip}, Advance{oven}, longPause}},
        ovenStep(stepFunc12, 13, oven),
        {stepFunc13, {Tap{14}, Play{oven}, AwaitClip{}}},
        ovenStep(stepFunc14, 15, oven),
        ovenStep(stepFunc15, 16, oven),
        {stepFunc16, {Tap{17}, Advance{oven}, Carry{.held = 11, .instruction = 18},
                      DropOn{hitClip}, Show{{filledTin}}, GoTo{filledTin, 2}, longPause}},
        ovenStep(stepFunc17, 20, oven), praise(), chooser(),
        {stepFunc18, {Panel{}, ZoomOut{{filledTin, oven}}, longPause}},
    };
    // clang-format on
}

// A finished path does not end the carry as DropOn does, so the knife picked up in stepFunc20
// serves both cuts. EndCarry follows the second one, and only then is the knife's own clip shown
// again.
Chain cutBun() {
    // clang-format off
    return {
        stageStep(stepFunc19, 6, {bun, knife}),
        {stepFunc20, {Pick{knife, 21}, Hide{{knife}}, Carry{.held = cuttingTool},
                      FollowPath{firstCut}, Advance{bun}, longPause}},
        {stepFunc21, {FollowPath{secondCut}, Advance{bun}, EndCarry{}, Show{{knife}}, longPause}},
        praise(), chooser(),
        {stepFunc22, {Panel{}, ZoomOut{{bun, knife}}, longPause}},
    };
    // clang-format on
}

/// A turn at the icing bowl: the colouring goes in, then the hand mixer.
Chain colourIcing(int turn) {
    // The same paths serve each turn, because stepFunc28 moves dropsMc and whiteMc to the next
    // turn's frame. The colouring is carried on frame turn + 12, so 13 to 15, but the fourth on
    // 19, as 16 is the hand mixer's frame.
    const Part bottle = "dropsMc.mc.mc1";
    const Part icing = "whiteMc.mc";
    // clang-format off
    return {
        {stepFunc24, {Pick{colouring, 22}, Hide{{bottle}},
                      Carry{.held = turn == lastTurn ? 19 : turn + 12, .instruction = 24},
                      DropOn{icingBowl}, Play{icing}, AwaitClip{}}},
        {stepFunc25, {Show{{bottle}}, Pick{handMixer, 23}, Hide{{handMixer}}, Carry{.held = 16, .instruction = 24},
                      DropOn{icingBowl}, Play{icing}, AwaitClip{}}},
    };
    // clang-format on
}

/// The player mixes that turn's icing smooth in the big view, and the next turn's things come.
Chain mixInBigView(int turn) {
    // clang-format off
    return {
        praise(), chooser(),
        {stepFunc26, {Show{{"backMc"}}, Carry{.held = 17, .instruction = 25}, GoTo{bigView, turn + 1},
                      Mix{.mixed = "decoAnim.animClip", .target = "decoAnim.hitAnim"}}},
        {stepFunc27, {EndCarry{}, Wait{200}}},
        praiseStep(dreamFunc001), traced(numbered("decoInc====", turn - 1), chooserStep(dreamFunc002)),
        {stepFunc28, {Hide{{"backMc"}}, GoTo{bigView, 1}, GoTo{icingBowl, turn + 1}, GoTo{colouring, turn + 1},
                      ZoomIn{{handMixer, icingBowl, colouring}}, shortPause}},
    };
    // clang-format on
}

// Each mixInBigView() ends by setting out the next turn: after turn 1 the bowl and the colouring
// stand on frame 2. Turn 4 has no such mixing, so its clip calls stepFunc31, the start of
// coatPatty(), where the other three call dreamFunc01 for the praise.
Chain makeIcings() {
    const Chain opening{stageStep(stepFunc23, 7, {handMixer, icingBowl, colouring})};
    return joined({opening, colourIcing(1), mixInBigView(1), colourIcing(2), mixInBigView(2), colourIcing(3),
                   mixInBigView(3), colourIcing(lastTurn)});
}

// The order of the rows counts, not the numbers of the steps: stepFunc31 to stepFunc33 run before
// stepFunc29, which opens stack() and is called by the last clip played here.
Chain coatPatty() {
    return {stageStep(stepFunc31, 8, {"blackMc", "knifeClip", "breadMc", "p1"}),
            errandStep(stepFunc32,
                       {.part = "knifeClip", .offer = 26, .held = 20, .aim = 27, .target = "blackMc"}),
            {stepFunc33,
             {Carry{.held = 21, .instruction = 28}, DropOn{"breadMc"}, Play{"breadMc"}, AwaitClip{}}}};
}

/// Each topping plays as it lands, but only the last one's clip calls a step.
Row layOn(int decoCount) {
    // Topping 1 is offered on instruction 30 and carried on frame 22, topping 6 on 35 and 27; the
    // aim is 29 for each.
    const Errand errand{.part = numbered("toppingMc", decoCount),
                        .offer = decoCount + 29,
                        .held = decoCount + 21,
                        .aim = 29,
                        .target = dish};
    const Part laid = numbered(laidTopping, decoCount);
    // The last topping's wait ends when its clip calls stepFunc36 on frame 71. The others call
    // nothing, so a wait on the clip would never end for them.
    const Act wait = decoCount == toppingCount ? Act(AwaitClip{}) : longPause;
    return errandStep(stepFunc30, errand, {Show{{laid}}, Play{laid}, wait});
}

// The laid toppings are hidden before the dish zooms in, so it arrives bare, and layOn() then
// shows them one by one.
Chain stack() {
    // clang-format off
    return {
        {stepFunc29, {Panel{}, EnterStage{9}, Hide{numbered(laidTopping, 1, toppingCount)},
                      ZoomIn{{dish, "toppingMc1", "toppingMc2", "pl1", "pl2"}}, shortPause}},
        layOn(1), layOn(2),
        stageStep(stepFunc34, 10, {"toppingMc3", "toppingMc4", "pl3", "pl4"}),
        layOn(3), layOn(4),
        stageStep(stepFunc35, 11, {"toppingMc5", "toppingMc6", "pl5"}),
        layOn(5), layOn(6),
        {stepFunc36, {Panel{}, ZoomOut{{"pl5"}}, shortPause}},
        traced("completed..", lastStep(stepFunc37)),
    };
    // clang-format on
}

// One turn's clip has two stops: the pour ends on firstStop, which calls for the hand mixer, and
// the mixing on lastStop. The defaults suit turns 1 to 3; the fourth sets its own lastStop and
// next step.
struct TurnTiming {
    int pour;
    int firstStop;
    int lastStop = 95;
    Step then = dreamFunc01;
};

// With firstStop 40 the blender starts on 41, in the second segment, so it stays quiet until the
// hand mixer has been dropped on the bowl. It falls silent on lastStop.
StepClip<Step> turnClip(std::string_view symbol, TurnTiming turn) {
    return {.symbol = symbol,
            .delay = atOnce,
            .segments = {
                {.stop = turn.firstStop, .cues = {cue(turn.pour, Sound::oilPouring)}, .step = stepFunc25},
                {.stop = turn.lastStop,
                 .cues = {alone(turn.firstStop + 1, Sound::blender), silence(turn.lastStop)},
                 .step = turn.then}}};
}

/// The player's moves step through it, and it calls nothing.
StepClip<Step> mixedClip(std::string_view symbol, const std::vector<int>& soundFrames) {
    // With no step to call, the Mix that drives this clip ends when the clip is on its last frame.
    return {.symbol = symbol, .segments = {{.stop = 150, .cues = cuesAt(soundFrames, Sound::powder)}}};
}

// A segment's step has to be that of the row after the one that played it. After the milk the bowl
// rests on 301, the butter's Advance takes it to 302, and stepFunc05 plays on from there to 448
// and calls stepFunc06. The oven's cues on 106 and 108 stand outside its segment, since they come
// after its one stop, on 104.
StepClips<Step> clips() {
    using enum Sound;
    return {
        {.symbol = "Symbol8copy6_2776",
         .delay = atOnce,
         .segments = {{.stop = 52, .cues = {cue(11, powder2)}, .step = dreamFunc01},
                      {.stop = 83, .cues = {cue(61, egg)}, .step = stepFunc03},
                      {.stop = 117, .cues = {cue(93, egg)}, .step = stepFunc03},
                      {.stop = 154, .cues = {cue(126, egg)}, .step = stepFunc03},
                      {.stop = 194, .cues = {cue(164, egg)}, .step = dreamFunc01},
                      {.stop = 224, .cues = {cue(208, powder)}, .step = dreamFunc01},
                      {.stop = 301, .cues = {cue(253, oilPouring)}, .step = stepone1},
                      {.stop = 448, .cues = {alone(303, blender), silence(409)}, .step = stepFunc06}}},
        scissorsClip(stepone1),
        oneSegment("Symbol7copy_2778", {.stop = 61, .cues = {cue(21, oilPouring)}, .step = dreamFunc01}),
        {.symbol = "Group5copy_2780",
         .delay = atOnce,
         .segments = {{.stop = 104, .cues = {alone(6, timesound), silence(104)}, .step = stepFunc14}},
         .cues = {cue(2, OvenOpen), cue(4, OvenClose), cue(106, OvenOpen), cue(108, OvenClose)}},
        turnClip("Group3_2744", {.pour = 6, .firstStop = 40}),
        turnClip("Group3copy2_2788", {.pour = 3, .firstStop = 40}),
        turnClip("Group3copy3_2789", {.pour = 4, .firstStop = 39}),
        turnClip("Group3copy4_2790", {.pour = 5, .firstStop = 40, .lastStop = 96, .then = stepFunc31}),
        mixedClip("Symbol10copy9_2815", {5, 12, 21, 30, 39, 49, 57, 66, 74, 82, 90, 99, 109, 119, 129, 139}),
        mixedClip("Symbol10copy10_2817", {6, 15, 25, 34, 44, 54, 64, 75, 85, 94, 103, 116, 126, 139}),
        mixedClip("Symbol10copy11_2819", {6, 14, 23, 32, 41, 49, 58, 67, 79, 90, 100, 110, 121, 132, 141}),
        oneSegment("Group3copy5_2800", {.stop = 36, .step = stepFunc33}),
        oneSegment("Symbol1copy33_2804", {.stop = 40, .cues = {cue(5, powder2)}, .step = stepFunc29}),
        oneSegment("_1_2810", {.stop = 71, .step = stepFunc36}),
    };
}

}  // namespace

// The chains hand over to each other through their steps, so their order in joined() is fixed. The
// first three parts hidden at entry are those startFunc01 brings in for stage 1; backMc stays
// hidden until mixInBigView() shows it.
Recipe burgerRecipe() {
    return {.label = Label::bg41,
            .next = Label::deco4,
            .kitchenClip = "cookAnim",
            .hiddenAtEntry = {"itemMc1", "itemMc2", bowl, "backMc", "done_bt1"},
            .pressDropsAndTaps = true,
            .pathTools = {stirTool, cuttingTool},
            .chain = joined({mixBatter(), bake(), cutBun(), makeIcings(), coatPatty(), stack()}),
            .clips = clips()};
}

}  // namespace whisk::guided
