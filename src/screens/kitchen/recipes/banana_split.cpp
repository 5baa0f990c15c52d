// Recipe 3, the banana split: strawberry, chocolate and vanilla ice cream, made in that order, then the
// banana. Its artwork is in assets/clips/kitchen/banana-split/.
#include "screens/kitchen/kitchen_actions.h"
#include "screens/kitchen/recipes/recipes.h"

namespace whisk {
namespace {

using namespace actions;

// The tables are laid out by hand, a row to a line.
// clang-format off
enum Step {
    // The numbers are names and not the order of play. Strawberry's mixing, for one, goes from
    // pla1_Fun13 back to pla1_Fun12, on to pla1_Fun23 for the whisk and then to pla1_Fun14. What
    // follows what is set by the rules and clip segments below, so a new step needs a name here
    // and something there that leads to it.
    icon_Fun1, pla1_Fun1, pla1_Fun2, pla1_Fun3, pla1_Fun4, pla1_Fun5, pla1_Fun6, pla1_Fun7, pla1_Fun8, pla1_Fun9,
    pla1_Fun10, pla1_Fun11, pla1_Fun12, pla1_Fun13, pla1_Fun14, pla1_Fun15, pla1_Fun16, pla1_Fun17,
    pla1_Fun18, pla1_Fun19, pla1_Fun20, pla1_Fun21, pla1_Fun22, pla1_Fun23, pla1_Fun24, pla1_Fun25,
    pla1_Fun26, pla1_Fun27, pla1_Fun28, pla1_Fun29, pla1_Fun30, pla1_Fun31, pla1_Fun32, pla1_Fun33,
    pla1_Fun34, pla1_Fun35, pla1_Fun36, pla1_Fun37, pla1_Fun38, pla1_Fun39, pla1_Fun40, pla1_Fun41,
    pla1_Fun42, pla1_Fun43, pla1_Fun44, pla1_Fun45, pla1_Fun46, pla1_Fun47, pla1_Fun48, pla1_Fun49,
    pla1_Fun50, pla1_Fun51, pla1_Fun52, pla1_Fun53, pla1_Fun54, pla1_Fun55, pla1_Fun56, pla1_Fun57,
};

/// The steps that the recipe comes back to.
constexpr Step nextOfPacket = pla1_Fun2;
// All three desserts come here with an emptied packet, and the stage tells them apart: 1 goes on
// to the blender, 7 to the oven and 13 to the eggs.
constexpr Step packetDone = pla1_Fun3;
// The bowl comes back here for its next ingredient. Strawberry enters five times, for bv1 to bv5:
// from pla1_Fun11, from the stops at 60 and 115, from pla1_Fun13 and from the stop at 220.
constexpr Step nextForStrawberry = pla1_Fun12;
constexpr Step nextForChocolate = pla1_Fun34;
constexpr Step nextEgg = pla1_Fun38;
constexpr Step nextForVanilla = pla1_Fun41;
constexpr Step offerWhisk = pla1_Fun23;
// Each of the three bowls leads here from its last segment, the one that onBtn starts.
constexpr Step whisked = pla1_Fun14;
constexpr Step nextTopping = pla1_Fun50;

// Counted up after a topping has landed on the plate, not when it is picked: 1 to 3 bring the next
// topping and 4 ends the recipe. These tables never reset it, so it has to be 0 when the recipe
// begins.
constexpr Counter toppingsLaid = countNum2;
// Counted up by the touch of an icon. While a dessert is being made this is its number, from 1 to
// 3; while the icons are shown it is the number of desserts already made.
constexpr Counter dessertsChosen = countNum4;

// A higher number takes more than this line: picks() needs a starting step for the new count, and
// packetDone and pla1_Fun44 need its stages.
constexpr int desserts = 3;

/// Ticks the desserts that are done, offers the next one, and leaves the later ones under their covers.
void offerDessert(Kitchen& kitchen) {
    // With the counter at 1, strawberry is done: next is 2, so ice1 gets its tick, ice2 becomes
    // the button and ice3 stays under its cover. The third dessert goes on to the banana instead
    // of coming back here, so next does not pass 3.
    const int next = kitchen.counter(dessertsChosen) + 1;
    kitchen.clip("icons").gotoAndStop(next);
    for (int dessert = 1; dessert <= desserts; ++dessert) {
        Clip& icon = kitchen.clip(numbered("icons.ice", dessert));
        icon.gotoAndStop(dessert);
        // The pick rule counts up without looking at which icon was touched, so the order of the
        // desserts comes from the counter and not from the icon.
        icon.setButtonMode(dessert == next);
        icon.child("tick").setVisible(dessert < next);
        icon.child("bc").setVisible(dessert > next);
    }
}

/// The three tubs share their frames of the cursor, on which the clip `flavour` tells them apart.
void showCarriedFlavour(Kitchen& kitchen) {
    // The counter is 1, 2 or 3 here, as the touch of the icon has already counted the dessert. The
    // rules call this after the take() or carry() that puts the cursor on 13 or 14.
    kitchen.clip("dragMc.ma1.flavour").gotoAndStop(kitchen.counter(dessertsChosen));
}

// The desserts begin alike but for the stage, 1, 7 or 13, which the shared rules read later to
// choose the cursor's frame and the next step.
Script beginDessert(int stage) {
    // countNum1 goes back to 0 before each numbered series, so that armNext() begins with number 1
    // again. pla1_Fun13, pla1_Fun35, pla1_Fun42 and pla1_Fun43 open a stage in the middle of a
    // series and must leave it as it is.
    return {set(countNum1, 0), openStage(stage), zoomIn({"ng1", "ng2", "bw1"}), after(500, nextOfPacket)};
}

// armNext() picks the topping by its number and not by which clip has been zoomed in, so the calls
// have to follow the order gf1 to gf4.
Script swapTopping(std::string laid, std::string next) {
    return {panel(), zoomOut({std::move(laid)}), zoomIn({std::move(next)}), after(1000, nextTopping)};
}

// A step sets the scene and then waits for the player, through arm(), armNext(), offerButton() or
// carry(), or passes on by itself with after(). The player's touches are answered by the other
// tables, and a clip that has been played comes back with the step that its segment names in
// clips().
std::vector<StepRule> steps() {
    // The stage carries the dessert through the shared steps. Strawberry uses 1 to 5, chocolate 7
    // to 11 and vanilla 13 to 18: the bowl is picked up on 4, 10 or 17, nextStage() in pla1_Fun17
    // makes that 5, 11 or 18, and pla1_Fun44 sends 5 and 11 back to the icons and 18 on to the
    // banana. A stage put in or taken out shifts these numbers in packetDone, pla1_Fun44 and
    // picks().
    return {
        // Every dessert is chosen, and begins with a packet that is snipped and emptied.
        {icon_Fun1, {panel(), zoomIn({"icons"}), offerDessert}},
        {pla1_Fun1, beginDessert(1)},
        {pla1_Fun25, beginDessert(7)},
        {pla1_Fun36, beginDessert(13)},
        {nextOfPacket, {armNext("ng", 1)}},
        {packetDone, {endStage("bw1"), byStage({
            {{1}, {after(stagePause, pla1_Fun4)}},
            {{7}, {after(stagePause, pla1_Fun26)}},
            {{13}, {after(stagePause, pla1_Fun37)}}})}},

        // Strawberry: the berries are blended to a sauce, which joins sugar, milk and cream.
        {pla1_Fun4, {openStage(2), hide("sauce"), zoomIn({"fruit", "mixer"}), after(1200, pla1_Fun5)}},
        {pla1_Fun5, {offerButton("btn1", 6)}},
        {pla1_Fun6, {hint(7), arm("fruit")}},
        {pla1_Fun7, {offerButton("btn1", 9)}},
        {pla1_Fun8, {offerButton("btn1", 10)}},
        {pla1_Fun9, {panel(), offerButton("btn2", 11), zoomIn({"sauce"})}},
        {pla1_Fun10, {panel(), zoomOut({"sauce", "mixer"}), after(1100, pla1_Fun11)}},
        {pla1_Fun11, {set(countNum1, 0), openStage(3), zoomIn({"bowl", "bv1", "bv2", "bv3"}),
                      after(1000, nextForStrawberry)}},
        {nextForStrawberry, {armNext("bv", 12)}},
        {pla1_Fun13, {openStage(4), hide("cream1"), zoomIn({"bv4", "bv5"}), after(1000, nextForStrawberry)}},

        // Chocolate: it is melted in the oven and joins cocoa, milk and cream.
        {pla1_Fun26, {openStage(8), zoomIn({"cho", "oven"}), after(1200, pla1_Fun27)}},
        {pla1_Fun27, {offerButton("Kbtn_1", 33)}},
        {pla1_Fun28, {hint(34), arm("cho")}},
        {pla1_Fun29, {offerButton("Kbtn_1", 35)}},
        {pla1_Fun30, {offerButton("Kbtn_1", 36)}},
        {pla1_Fun31, {offerButton("Kbtn_2", 37)}},
        {pla1_Fun32, {panel(), nextFrame("oven"), zoomOut({"cho", "oven"}), after(1100, pla1_Fun33)}},
        {pla1_Fun33, {set(countNum1, 0), openStage(9), zoomIn({"bowl", "bk1", "bk2"}),
                      after(1000, nextForChocolate)}},
        {nextForChocolate, {armNext("bk", 40)}},
        {pla1_Fun35, {openStage(10), hide("cream1"), zoomIn(numbered("bk", 3, 5)), after(1000, nextForChocolate)}},

        // Vanilla: three eggs are cracked and join two sugars, cream and vanilla.
        {pla1_Fun37, {set(countNum1, 0), openStage(14), zoomIn({"ft_1", "bw2", "ft_2", "ft_3"}),
                      after(1200, nextEgg)}},
        {nextEgg, {armNext("ft_", 47)}},
        {pla1_Fun39, {endStage("bw2"), after(stagePause, pla1_Fun40)}},
        {pla1_Fun40, {set(countNum1, 0), openStage(15), zoomIn({"bowl", "bh1", "bh2"}),
                      after(1000, nextForVanilla)}},
        {nextForVanilla, {armNext("bh", 52)}},
        {pla1_Fun42, {openStage(16), zoomIn({"bh3", "bh4"}), after(1000, nextForVanilla)}},
        {pla1_Fun43, {openStage(17), hide("cream1"), zoomIn({"bh5", "bh6"}), after(1000, nextForVanilla)}},

        // Every dessert ends alike: it is whisked, poured into its tub and frozen.
        {offerWhisk, {offerButton("onBtn", 31)}},
        {whisked, {panel(), slide("bowl", 290), zoomIn({"cream1"}), after(1000, pla1_Fun15)}},
        {pla1_Fun15, {offerButton("btn3", 20)}},
        {pla1_Fun16, {hint(21), arm("bowl")}},
        {pla1_Fun17, {nextStage(), zoomIn({"fizer"}), after(1000, pla1_Fun18)}},
        {pla1_Fun18, {offerButton("btn4", 24)}},
        {pla1_Fun19, {hint(22), arm("tray")}},
        {pla1_Fun20, {offerButton("btn4", 26)}},
        {pla1_Fun21, {offerButton("btn4", 27)}},
        {pla1_Fun22, {offerButton("btn5", 28)}},
        {pla1_Fun24, {slide("tray", -46), nextFrame("fizer"), endStage("fizer"), after(stagePause, pla1_Fun44)}},
        {pla1_Fun44, {panel(), zoomOut({"tray"}), byStage({
            {{5, 11}, {after(1200, icon_Fun1)}},
            {{18}, {after(1200, pla1_Fun45)}}})}},

        // The banana is peeled and split.
        {pla1_Fun45, {openStage(19), hide("tapMc"), hide("knife1"), zoomIn({"banana"}), after(1000, pla1_Fun46)}},
        {pla1_Fun46, {panel(), zoomIn({"tapMc"}), arm("banana")}},
        {pla1_Fun47, {panel(), zoomOut({"tapMc"}), after(1000, pla1_Fun56)}},
        {pla1_Fun56, {panel(), zoomIn({"knife1"}), after(1000, pla1_Fun57)}},
        {pla1_Fun57, {arm("knife1"), hint(67)}},
        {pla1_Fun48, {panel(), zoomOut({"banana"}), after(1000, pla1_Fun49)}},

        // It goes into the boat, and a scoop of each ice cream after it.
        {pla1_Fun49, {set(countNum1, 0), openStage(20), hide("gf2"), hide("gf3"), hide("gf4"),
                      zoomIn({"plate", "gf1"}), after(1000, nextTopping)}},
        {nextTopping, {armNext("gf", 60)}},
        {pla1_Fun52, {carry(45, 65)}},
        {pla1_Fun53, {carry(46, 65)}},
        {pla1_Fun54, {carry(47, 65)}},
        {pla1_Fun51, {countUp(toppingsLaid), byCounter(toppingsLaid, {
            {{1}, swapTopping("gf1", "gf2")},
            {{2}, swapTopping("gf2", "gf3")},
            {{3}, swapTopping("gf3", "gf4")},
            {{4}, {zoomOut({"gf4"}), panel(), slide("plate", 11), after(1000, pla1_Fun55)}}})}},
        {pla1_Fun55, {finish("Done....")}},
    };
}

// The cursor's frame given here is what drops() matches later, so the two tables have to agree. A
// numbered item takes the base plus its number: bv1 to bv5 give 7 to 11 from the base 6, and
// drops() sends just those frames to the bowl. In the same way bk gives 22 to 26, ft_ gives 32 to
// 34 and bh gives 36 to 41.
std::vector<PickRule> picks() {
    // The banana stays armed because it is peeled in place: counted from frame 1, the first touch
    // shows 2 and the second 3, which disarms it and goes on after 800 ms. The toppings gf2 to gf4
    // do not go onto the pointer from here either; they play their own clip, whose stop at 34
    // leads to the step that carries the scoop. Only gf1 among them is carried at once.
    return {
        {.items = numbered("ice", 1, desserts),
         .does = {countUp(dessertsChosen), zoomOut({"icons"}), byCounter(dessertsChosen, {
            {{1}, {after(1200, pla1_Fun1)}},
            {{2}, {after(1200, pla1_Fun25)}},
            {{3}, {after(1200, pla1_Fun36)}}})}},
        {.items = {"ng1"}, .staysArmed = true,
         .does = {byStage({{{1}, {take(2, 4)}}, {{7}, {take(16, 4)}}, {{13}, {take(29, 4)}}})}},
        {.items = {"ng2"}, .staysArmed = true,
         .does = {byStage({{{1}, {take(3, 5)}}, {{7}, {take(17, 5)}}, {{13}, {take(30, 5)}}})}},
        {.items = {"fruit"}, .does = {take(4, 8)}},
        {.items = numbered("bv", 1, 5), .does = {takeNumbered(6, 18)}},
        {.items = {"cho"}, .does = {take(19, 39), nextFrame(it)}},
        {.items = numbered("bk", 1, 5), .does = {takeNumbered(21, 46)}},
        {.items = numbered("ft_", 1, 3), .does = {takeNumbered(31, 51)}},
        {.items = numbered("bh", 1, 6), .does = {takeNumbered(35, 59)}},
        {.items = {"bowl"},
         .does = {byStage({{{4}, {take(12, 22)}}, {{10}, {take(27, 22)}}, {{17}, {take(42, 22)}}})}},
        // Like the chocolate, the tub changes while it is away, so that it comes back frozen.
        {.items = {"tray"}, .does = {take(13, 25), showCarriedFlavour, nextFrame(it)}},
        {.items = {"banana"}, .staysArmed = true, .does = {hint(Kitchen::noHint), nextFrame(it), byFrameOf(it, {
            {{3}, {disarm(it), after(800, pla1_Fun47)}}})}},
        {.items = {"knife1"}, .staysArmed = true, .does = {take(49, 68), zoomOut({it})}},
        {.items = {"gf1"}, .does = {nextFrame(it), carry(44, 65)}},
        {.items = numbered("gf", 2, 4), .does = {nextFrame(it), playInPlace()}},
    };
}

// The cursor shows the scissors, the packet and the whisked bowl on a frame for each dessert, the blender's jug
// on 5, the tub on 13 and frozen on 14, the chocolate on 19 and melted on 20, and the knife on 49.
std::vector<DropRule> drops() {
    // A row is chosen by the cursor's frame and the place of the drop. Rows that play a clip name
    // no next step, since the clip's stop frame does. Rows that only show a clip or move it on by
    // a frame have no such call-back and need after(), or the recipe would stand still. The
    // chocolate does this twice: on 19 it moves the oven on and leads to pla1_Fun29, on 20 it is
    // shown again and leads to pla1_Fun32.
    return {
        {.carried = {2, 16, 29}, .onto = dropArea, .does = {play("ng2")}},
        {.carried = {3, 17, 30}, .onto = "bw1", .does = {play("bw1")}},
        {.carried = {4}, .onto = dropArea, .does = {play("mixer")}},
        {.carried = {5}, .onto = "sauce", .does = {play("sauce")}},
        {.carried = frames(7, 11), .onto = "bowl", .does = {play("bowl")}},
        {.carried = {19}, .onto = dropArea, .does = {nextFrame("oven"), after(800, pla1_Fun29)}},
        {.carried = {20}, .onto = dropArea, .does = {show("cho"), after(800, pla1_Fun32)}},
        {.carried = frames(22, 26), .onto = "bowl", .does = {play("bowl")}},
        {.carried = frames(32, 34), .onto = "bw2", .does = {play("bw2")}},
        {.carried = frames(36, 41), .onto = "bowl", .does = {play("bowl")}},
        {.carried = {12, 27, 42}, .onto = "cream1", .does = {play("cream1")}},
        {.carried = {13}, .onto = dropArea, .does = {nextFrame("fizer"), after(800, pla1_Fun20)}},
        {.carried = {14}, .onto = dropArea, .does = {show("tray"), after(800, pla1_Fun24)}},
        {.carried = {49}, .onto = dropArea, .does = {nextFrame("banana"), after(800, pla1_Fun48)}},
        {.carried = frames(44, 47), .onto = "plate", .does = {nextFrame("plate"), after(1000, pla1_Fun51)}},
    };
}

// btn1 is offered three times but has one row, since each press just plays the blender's next
// segment: to 10, then, with the fruit in, from 32 to 40, and from there to 142.
std::vector<ButtonRule> buttons() {
    // Where a button has several rows, the hint on show chooses between them. These are the
    // numbers that steps() gives to offerButton(), 33, 35 and 36 for Kbtn_1 and 24, 26 and 27 for
    // btn4, so a hint changed in one table must be changed in the other. The rows for btn2, Kbtn_2
    // and btn5 name no next step, because the drop of what they carry leads on.
    return {
        {.name = "btn1", .does = {play("mixer")}},                                               // lid, blend
        {.name = "btn2", .does = {carry(5, 7), nextFrame("mixer")}},                             // take the jug
        {.name = "Kbtn_1", .hints = {33}, .does = {nextFrame("oven"), after(800, pla1_Fun28)}},  // open
        {.name = "Kbtn_1", .hints = {35}, .does = {nextFrame("oven"), play("oven")}},            // shut, melt
        {.name = "Kbtn_1", .hints = {36}, .does = {nextFrame("oven"), after(800, pla1_Fun31)}},  // open
        {.name = "Kbtn_2", .does = {carry(20, 38), nextFrame("oven")}},                          // take out
        {.name = "onBtn", .does = {play("bowl")}},                                               // whisk
        {.name = "btn3", .does = {play("cream1")}},                                              // open the tub
        {.name = "btn4", .hints = {24}, .does = {nextFrame("fizer"), after(800, pla1_Fun19)}},   // open
        {.name = "btn4", .hints = {26}, .does = {nextFrame("fizer"), play("fizer")}},            // shut, freeze
        {.name = "btn4", .hints = {27}, .does = {nextFrame("fizer"), after(800, pla1_Fun22)}},   // open
        {.name = "btn5", .does = {carry(14, 29), showCarriedFlavour, nextFrame("fizer")}},       // take out
    };
}

/// The lid comes off; then the bowl is poured in and the lid goes back.
StepClip<StepId> tubClip(std::string_view symbol, int lidOff, int lidOn) {
    // btn3 plays the clip to 10, where the bowl is armed; the bowl, dropped on it, plays it on to
    // 75. Cues keep to their own segment: 11 is the first frame after the first stop, and lidOn,
    // 69 or 70, comes before the second.
    return {.symbol = symbol, .segments = {
        {.stop = 10, .cues = {cue(lidOff, Sound::cut1)}, .step = pla1_Fun16},
        {.stop = 75, .cues = {cue(11, Sound::oilPouring), cue(lidOn, Sound::cut1)}, .step = pla1_Fun17}}};
}

// The call-back has no delay, so that the scoop is on the pointer as soon as the clip stops. The
// cue digs has to come before that stop.
StepClip<StepId> scoopClip(std::string_view symbol, int digs, Step startCarry) {
    return {.symbol = symbol, .rest = 11, .delay = atOnce, .segments = {
        {.stop = 34, .cues = {cue(digs, Sound::mixer1)}, .step = startCarry}}};
}

// Segments stand in the order in which the recipe plays them. Nothing ties a segment to the item
// dropped, so an ingredient added to a series needs its segment at the same position, with cues
// after the stop before it and no later than its own.
StepClips<StepId> clips() {
    using enum Sound;
    // Strawberry's bowl has five stops for ingredients and a sixth, 318, for the whisk. The stop
    // at 166 leads to pla1_Fun13 because bv1 to bv3 are used up and bv4 and bv5 have to be
    // brought. The last ingredient moves the bowl by one frame only, from 220 to 221, and the
    // whisk is offered. Chocolate fetches more after its second ingredient, vanilla after its
    // second and fourth. The blender's sound is silenced shortly before the stop, at 310 here.
    return {
        // The packets, and the dishes that they are emptied into.
        {.symbol = "Group20copy_1807", .segments = {{.stop = 15, .cues = {cue(2, scissors)}, .step = nextOfPacket}}},
        {.symbol = "Group28copy_1960", .segments = {{.stop = 16, .cues = {cue(2, scissors)}, .step = nextOfPacket}}},
        {.symbol = "Group5copy2_1800", .segments = {{.stop = 74, .cues = {cue(25, powder2)}, .step = packetDone}}},
        {.symbol = "Group18copy4_1953", .segments = {{.stop = 55, .cues = {cue(15, powder2)}, .step = packetDone}}},
        {.symbol = "Group15copy_1899", .segments = {{.stop = 35, .cues = {cue(10, powder2)}, .step = packetDone}}},

        // Strawberry: the blender, the sauce and the bowl.
        {.symbol = "mixercopy_1816", .segments = {
            {.stop = 10, .cues = {cue(4, objectPut)}, .step = pla1_Fun6},
            {.stop = 32, .step = pla1_Fun7},
            {.stop = 40, .cues = {cue(35, objectPut)}, .step = pla1_Fun8},
            {.stop = 142, .cues = {alone(41, blender), silence(141)}, .step = pla1_Fun9}}},
        {.symbol = "Symbol3copy6_1834", .segments = {{.stop = 54, .cues = {cue(3, oilPouring)}, .step = pla1_Fun10}}},
        {.symbol = "Tween6copy_1836", .segments = {
            {.stop = 60, .cues = {cue(15, powder2)}, .step = nextForStrawberry},
            {.stop = 115, .cues = {cue(65, bottleopen), cue(85, oilPouring)}, .step = nextForStrawberry},
            {.stop = 166, .cues = {cue(121, bottleopen), cue(140, oilPouring)}, .step = pla1_Fun13},
            {.stop = 220, .cues = {cue(180, oilPouring)}, .step = nextForStrawberry},
            {.stop = 221, .step = offerWhisk},
            {.stop = 318, .cues = {alone(223, blender), silence(310)}, .step = whisked}}},

        // Chocolate: the oven and the bowl.
        ovenClip("Symbol11ewewe_1905", 104, pla1_Fun30, 800),
        {.symbol = "Tween6copy_1920", .segments = {
            {.stop = 81, .cues = {cue(15, powder2)}, .step = nextForChocolate},
            {.stop = 135, .cues = {cue(95, oilPouring)}, .step = pla1_Fun35},
            {.stop = 204, .cues = {cue(142, bottleopen), cue(160, oilPouring)}, .step = nextForChocolate},
            {.stop = 269, .cues = {cue(210, bottleopen), cue(228, oilPouring)}, .step = nextForChocolate},
            {.stop = 270, .step = offerWhisk},
            {.stop = 367, .cues = {alone(272, blender), silence(359)}, .step = whisked}}},

        // Vanilla: the eggs and the bowl.
        {.symbol = "Group18copy3_1963", .segments = {
            {.stop = 10, .step = nextEgg},
            {.stop = 43, .cues = {cue(15, egg)}, .step = nextEgg},
            {.stop = 75, .cues = {cue(47, egg)}, .step = pla1_Fun39}}},
        {.symbol = "Group17_1978", .segments = {
            {.stop = 48, .cues = {cue(15, oilPouring)}, .step = nextForVanilla},
            {.stop = 106, .cues = {cue(62, powder2)}, .step = pla1_Fun42},
            {.stop = 175, .cues = {cue(117, powder2)}, .step = nextForVanilla},
            {.stop = 247, .cues = {cue(181, bottleopen), cue(199, oilPouring)}, .step = pla1_Fun43},
            {.stop = 319, .cues = {cue(253, bottleopen), cue(272, oilPouring)}, .step = nextForVanilla},
            {.stop = 320, .step = offerWhisk},
            {.stop = 417, .cues = {alone(322, blender), silence(409)}, .step = whisked}}},

        // The tubs are filled, frozen and scooped from.
        tubClip("Group7copy2_1996", 4, 69),
        tubClip("Group7copy3_1865", 5, 70),
        ovenClip("Freezer_1885", 104, pla1_Fun21, 800),
        scoopClip("Group7copy4_2036", 15, pla1_Fun52),
        scoopClip("Group7copy6_2034", 14, pla1_Fun53),
        scoopClip("Group7copy5_2035", 16, pla1_Fun54),
    };
}
// clang-format on

}  // namespace

KitchenRecipe bananaSplitKitchen() {
    // The icons are hidden at entry because the first step zooms them in. dessertsChosen has to be
    // 0 by then, or strawberry would not be the first on offer.
    return {.label = Label::Lev3,
            .kitchenClip = "cookMc1",
            .next = Label::deco1,
            .pressDrops = true,
            .hiddenAtEntry = {"icons"},
            .firstStep = icon_Fun1,
            .picks = picks(),
            .drops = drops(),
            .buttons = buttons(),
            .steps = steps(),
            .clips = clips()};
}

}  // namespace whisk
