// Recipe 2, the strawberry layer cake. Its artwork is in assets/clips/kitchen/layer-cake/.
#include "screens/kitchen/kitchen_actions.h"
#include "screens/kitchen/recipes/recipes.h"

namespace whisk {
namespace {

using namespace actions;

// The tables are laid out by hand, a row to a line.
// clang-format off
enum Step {
    pla2_Fun1, pla2_Fun2, pla2_Fun3, pla2_Fun4, pla2_Fun5, pla2_Fun6, pla2_Fun7, pla2_Fun8, pla2_Fun9,
    pla2_Fun10, pla2_Fun11, pla2_Fun12, pla2_Fun13, pla2_Fun14, pla2_Fun15, pla2_Fun16, pla2_Fun17,
    pla2_Fun18, pla2_Fun19, pla2_Fun20, pla2_Fun21, pla2_Fun22, pla2_Fun23, pla2_Fun24, pla2_Fun25,
    pla2_Fun26, pla2_Fun27, pla2_Fun28, pla2_Fun29,
    // What clips write, so that the eggs and the bag of cream are used twice.
    rewindToEggs, returnCreamBag,
};

/// The steps that the recipe comes back to.
constexpr Step nextItem = pla2_Fun2;
constexpr Step stageDone = pla2_Fun3;
constexpr Step nextOvenStep = pla2_Fun17;
constexpr Step nextBake = pla2_Fun19;
constexpr Step nextLayer = pla2_Fun25;
constexpr Step nextTopping = pla2_Fun26;

constexpr Counter ovenStep = countNum2;
/// The baking leaves this counter at 0 for the stacking.
constexpr Counter bakes = countNum3;
constexpr Counter stackingStep = countNum3;

std::vector<StepRule> steps() {
    return {
        {nextItem, {armNext("gt", 1)}},
        {stageDone, {endStage("bww"), byStage({
            {{1}, {after(stagePause, pla2_Fun4)}},
            {{2}, {after(stagePause, pla2_Fun5)}},
            {{3}, {zoomOut({"bww1"}), after(stagePause, pla2_Fun7)}},
            {{4}, {after(stagePause, pla2_Fun9)}}})}},

        // Sugar is measured out, and the flours are stirred together.
        {pla2_Fun1, {set(countNum1, 0), openStage(1), zoomIn({"gt1", "gt2", "bww"}), after(500, nextItem)}},
        {pla2_Fun4, {nextStage(), zoomIn({"bww", "gt3", "gt4", "gt5"}), after(500, nextItem)}},

        // Two eggs are beaten and join the sugar; the strawberries are washed.
        {pla2_Fun5, {nextStage(), hide("gt7"), zoomIn({"bww", "bww1", "gt6"}), after(500, nextItem)}},
        {rewindToEggs, {set(countNum1, 5)}},
        {pla2_Fun6, {panel(), zoomOut({"gt6"}), zoomIn({"gt7"}), after(500, nextItem)}},
        {pla2_Fun8, {carry(25, 29)}},
        {pla2_Fun7, {nextStage(), zoomIn({"bww", "gt8"}), after(500, nextItem)}},

        // The batter is made, four things at a time, and shared among three tins.
        {pla2_Fun9, {nextStage(), zoomIn({"bww", "gt9", "gt10", "gt11", "gt12"}), after(500, nextItem)}},
        {pla2_Fun10, {nextStage(), zoomIn(numbered("gt", 13, 16)), after(500, nextItem)}},
        {pla2_Fun11, {nextStage(), zoomIn(numbered("gt", 17, 20)), after(500, nextItem)}},
        {pla2_Fun12, {nextStage(), zoomIn({"bww", "bww1", "bww2", "gt21"}), after(500, nextItem)}},
        {pla2_Fun13, {carry(26, 33)}},
        {pla2_Fun14, {carry(27, 34)}},
        {pla2_Fun15, {panel(), zoomOut({"bww", "bww1", "bww2"}), after(500, pla2_Fun16)}},

        // Three bakes. The oven stays open between them, so the second and third skip its first step.
        {pla2_Fun16, {nextStage(), zoomIn({"oven", "gt22"}), after(500, nextOvenStep)}},
        {nextOvenStep, {countUp(ovenStep), byCounter(ovenStep, {
            {{1}, {offerButton("btn1", 36)}},
            {{2}, {after(200, nextItem)}},
            {{3}, {offerButton("btn1", 37)}},
            {{4}, {offerButton("btn1", 38)}},
            {{5}, {offerButton("btn1", 39)}},
            {{6}, {offerButton("btn1", 40)}},
            {{7}, {offerButton("btn2", 41)}}})}},
        // The rack beside the oven gains a sponge with each bake.
        {pla2_Fun18, {panel(), zoomOut({"gt22"}), nextFrame("oven.rack"), after(1200, nextBake)}},
        {nextBake, {countUp(bakes), byCounter(bakes, {
            {{1, 2}, {panel(), set(ovenStep, 1), set(countNum1, 21), gotoFrame("gt22", 1), zoomIn({"gt22"}),
                      after(1000, nextOvenStep)}},
            {{3}, {panel(), gotoFrame("oven", 1), zoomOut({"oven"}), after(1000, nextBake)}},
            {{4}, {set(bakes, 0), openStage(10), hide("cc2"), zoomIn({"stock", "tray", "cake", "cc1"}),
                   after(1000, pla2_Fun20)}}})}},

        // The sponges are stacked with cream between them, and iced.
        {pla2_Fun20, {arm("tray"), hint(45)}},
        {pla2_Fun21, {arm("cc1"), hint(46)}},
        {pla2_Fun22, {arm("cc2"), hint(46)}},
        {pla2_Fun23, {carry(31, 47)}},
        {pla2_Fun24, {carry(32, 47)}},
        {returnCreamBag, {gotoFrame("cc1", 1)}},
        {nextLayer, {countUp(stackingStep), byCounter(stackingStep, {
            {{1, 2}, {panel(), nextFrame("stock"), nextFrame("tray"), zoomIn({"tray"}), after(1000, pla2_Fun20)}},
            {{3}, {panel(), zoomOut({"stock", "cc1"}), after(1000, nextLayer)}},
            {{4}, {panel(), zoomIn({"cc2"}), after(1000, pla2_Fun22)}},
            {{5}, {panel(), zoomOut({"cc2"}), after(1000, nextLayer)}},
            {{6}, {set(stackingStep, 0), set(countNum1, 0), nextStage(), zoomIn(numbered("hh", 1, 4)),
                   after(1000, nextTopping)}}})}},

        // Mint, strawberries, sugar pearls and cream make a flower on top.
        {nextTopping, {armNext("hh", 48)}},
        {pla2_Fun27, {carry(34, 54)}},
        {pla2_Fun28, {panel(), zoomOut(numbered("hh", 1, 3)), after(1000, pla2_Fun29)}},
        {pla2_Fun29, {finish("Done......")}},
    };
}

std::vector<PickRule> picks() {
    return {
        {.items = {"gt1"}, .does = {takeNumbered(1, 25)}},                          // scissors
        {.items = {"gt2"}, .does = {takeNumbered(1, 26)}},                          // sugar
        {.items = numbered("gt", 3, 5), .does = {takeNumbered(1, 27)}},             // for the flour bowl
        {.items = {"gt6"}, .does = {nextFrame(it), carryNumbered(1, 28)}},          // one egg of the box
        {.items = {"gt7"}, .does = {takeNumbered(1, 28)}},                          // their whisk
        {.items = {"gt8"}, .does = {takeNumbered(1, 30)}},                          // strawberries
        {.items = numbered("gt", 9, 20), .does = {takeNumbered(1, 31)}},            // for the batter
        {.items = {"gt21"}, .does = {takeNumbered(1, 32)}},                         // the batter
        {.items = {"gt22"}, .does = {takeNumbered(1, 42)}},                         // a tin
        {.items = {"tray"}, .does = {take(30, 47)}},                                // a sponge
        {.items = {"cc1", "cc2"}, .does = {playInPlace()}},                         // bags of cream and icing
        {.items = {"hh1", "hh3"}, .does = {nextFrame(it), carryNumbered(32, 53)}},  // mint, pearls
        {.items = {"hh2"}, .does = {nextFrame(it), playInPlace()}},                 // berries to slice
        {.items = {"hh4"}, .does = {nextFrame(it), takeNumbered(32, 53)}},          // whipped cream
    };
}

// The cursor shows item `gt<n>` on frame n + 1, the beaten eggs on 25, the rest of the batter on 26 and 27, a baked
// tin on 28, a sponge on 30, the bags on 31 and 32, and topping `hh<n>` on n + 32.
std::vector<DropRule> drops() {
    return {
        {.carried = {2}, .onto = "gt2", .does = {play("gt2")}},
        {.carried = frames(3, 22), .onto = "bww", .does = {play("bww")}},
        {.carried = {25, 26}, .onto = "bww1", .does = {play("bww1")}},
        {.carried = {27}, .onto = "bww2", .does = {play("bww2")}},
        {.carried = {23}, .onto = dropArea, .does = {nextFrame("oven"), after(500, nextOvenStep)}},
        {.carried = {28}, .onto = dropArea, .does = {nextFrame("gt22"), show("gt22"), after(500, pla2_Fun18)}},
        {.carried = frames(30, 36), .onto = "cake", .does = {play("cake")}},
    };
}

std::vector<ButtonRule> buttons() {
    return {
        {.name = "btn1", .hints = {36, 37, 40}, .does = {nextFrame("oven"), after(500, nextOvenStep)}},  // the door
        {.name = "btn1", .hints = {38}, .does = {play("oven")}},                                         // bake
        {.name = "btn1", .hints = {39}, .does = {after(500, nextOvenStep)}},                             // timer off
        {.name = "btn2", .does = {gotoFrame("oven", 2), carry(28, 43)}},                                 // take out
    };
}

/// A shaker's or a grater's rasp, on every fourth frame.
std::vector<Cue> rasps(int first, int last) {
    std::vector<Cue> cues;
    for (int frame = first; frame <= last; frame += 4) {
        cues.push_back(cue(frame, Sound::powder));
    }
    return cues;
}

StepClip<StepId> tinClip(std::string_view symbol, Step whenFilled, Milliseconds delay) {
    return {.symbol = symbol, .delay = delay, .segments = {
        {.stop = 39, .cues = {cue(14, Sound::oilPouring)}, .step = whenFilled}}};
}

StepClips<StepId> clips() {
    using enum Sound;
    return {
        {.symbol = "Group20copy3_2053", .segments = {{.stop = 15, .cues = {cue(2, scissors)}, .step = nextItem}}},

        // Bowls that take one thing: sugar, beaten eggs, strawberries.
        {.symbol = "Symbol4copy13_2045", .segments = {{.stop = 58, .cues = {cue(12, powder2)}, .step = stageDone}}},
        {.symbol = "Symbol12copy3_2092", .segments = {
            {.stop = 39, .cues = cuesAt({11, 26}, mixer1), .step = stageDone}}},
        {.symbol = "Group10copy_2098", .segments = {
            {.stop = 47, .cues = {cue(7, bottleopen), cue(20, powder2)}, .step = stageDone}}},

        {.symbol = "Symbol9copy2_2062", .segments = {  // the flours
            {.stop = 57, .cues = {cue(14, powder2)}, .step = nextItem},
            {.stop = 115, .cues = {cue(65, powder2)}, .step = nextItem},
            {.stop = 273, .cues = cuesAt({117, 133, 146, 162, 178, 194, 207, 223, 238, 255}, mixer1),
             .step = stageDone}}},
        {.symbol = "Symbol2copy13_2080", .segments = {  // the eggs
            {.stop = 40, .cues = {cue(5, egg)}, .write = rewindToEggs, .step = nextItem},
            {.stop = 82, .cues = {cue(45, egg)}, .step = pla2_Fun6},
            {.stop = 111, .cues = cuesAt({85, 101}, mixer1), .step = pla2_Fun8, .delay = atOnce}}},
        {.symbol = "Symbol10copy5_2104", .segments = {  // the batter
            {.stop = 56, .cues = {cue(16, oilPouring)}, .step = nextItem},
            {.stop = 127, .cues = {cue(62, bottleopen), cue(80, oilPouring)}, .step = nextItem},
            {.stop = 160, .cues = {cue(133, bottleopen), cue(145, powder2)}, .step = nextItem},
            {.stop = 225, .cues = {cue(167, bottleopen), cue(184, oilPouring)}, .step = pla2_Fun10},
            {.stop = 283, .cues = {cue(231, bottleopen), cue(244, oilPouring)}, .step = nextItem},
            {.stop = 328, .cues = {cue(299, powder2)}, .step = nextItem},
            {.stop = 378, .cues = {cue(343, oilPouring)}, .step = nextItem},
            {.stop = 436, .cues = rasps(383, 427), .step = pla2_Fun11},
            {.stop = 484, .cues = rasps(439, 479), .step = nextItem},
            {.stop = 619, .cues = {alone(486, blender), silence(612)}, .step = nextItem},
            {.stop = 684, .cues = {cue(634, powder2)}, .step = nextItem},
            {.stop = 842, .cues = cuesAt({686, 698, 711, 725, 737, 750, 765, 777, 790, 805, 817, 830}, mixer1),
             .step = pla2_Fun12}}},

        // The batter goes on from tin to tin without a pause.
        tinClip("Tween8copy2_2149", pla2_Fun13, atOnce),
        tinClip("Tween8copy_2152", pla2_Fun14, atOnce),
        tinClip("Tween8copy2_2153", pla2_Fun15, 800),

        ovenClip("h_2155", 103, nextOvenStep, 500),

        // The bag of cream, the bag of icing, the berries on their board.
        {.symbol = "Symbol4copy2_2185", .delay = atOnce, .segments = {{.stop = 20, .step = pla2_Fun23}}},
        {.symbol = "Symbol4copy3_2188", .delay = atOnce, .segments = {{.stop = 20, .step = pla2_Fun24}}},
        {.symbol = "Group11copy_2189", .delay = atOnce, .segments = {{.stop = 26, .step = pla2_Fun27}}},

        {.symbol = "Tween11copy_2167", .segments = {  // the cake
            {.stop = 18, .cues = {cue(7, mixer1)}, .step = pla2_Fun21},
            {.stop = 41, .cues = cuesAt({20, 30}, mixer1), .write = returnCreamBag, .step = nextLayer},
            {.stop = 58, .cues = {cue(46, mixer1)}, .step = pla2_Fun21},
            {.stop = 81, .cues = {cue(60, mixer1)}, .write = returnCreamBag, .step = nextLayer},
            {.stop = 99, .cues = {cue(85, mixer1)}, .step = nextLayer},
            {.stop = 125, .cues = {cue(101, mixer1)}, .step = nextLayer},
            {.stop = 130, .step = nextTopping},
            {.stop = 162, .cues = {cue(132, mixer1)}, .step = nextTopping},
            {.stop = 167, .step = nextTopping},
            {.stop = 187, .cues = {cue(178, mixer1)}, .step = pla2_Fun28}}},
    };
}
// clang-format on

}  // namespace

KitchenRecipe layerCakeKitchen() {
    return {.label = Label::Lev4,
            .kitchenClip = "cookMc2",
            .next = Label::deco2,
            .pressDrops = true,
            .firstStep = pla2_Fun1,
            .picks = picks(),
            .drops = drops(),
            .buttons = buttons(),
            .steps = steps(),
            .clips = clips()};
}

}  // namespace whisk
