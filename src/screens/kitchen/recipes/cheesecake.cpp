// Recipe 1, the chocolate cheesecake. Its artwork is in assets/clips/kitchen/cheesecake/.
#include "screens/kitchen/kitchen_actions.h"
#include "screens/kitchen/recipes/recipes.h"

namespace whisk {
namespace {

using namespace actions;

// The tables are laid out by hand, a row to a line.
// clang-format off
enum Step {
    // Each name here has one row in steps(). The numbers are only labels: a step runs when another
    // row or rule passes it to after(), or when a clip segment names it as its .step, so the order
    // of this list does not drive the recipe.
    pla3_Fun1, pla3_Fun2, pla3_Fun3, pla3_Fun4, pla3_Fun5, pla3_Fun6, pla3_Fun7, pla3_Fun8, pla3_Fun9,
    pla3_Fun10, pla3_Fun11, pla3_Fun12, pla3_Fun13, pla3_Fun14, pla3_Fun15, pla3_Fun16, pla3_Fun17,
    pla3_Fun18, pla3_Fun19, pla3_Fun20, pla3_Fun21, pla3_Fun22, pla3_Fun23, pla3_Fun24, pla3_Fun25,
    pla3_Fun26, pla3_Fun27, pla3_Fun28, pla3_Fun29, pla3_Fun30, pla3_Fun31, pla3_Fun32, pla3_Fun33,
    // Fun34 is the one step that arms an item by name instead of through nextItem, because mix has
    // no number. The count therefore stays at 28 during the whisking, and the nextItem after Fun36
    // arms gy29.
    pla3_Fun34, pla3_Fun35, pla3_Fun36, pla3_Fun37, pla3_Fun38, pla3_Fun39,
    // What the tin's clip writes, so that the batter is poured twice.
    returnBatter, rewindToBatter, skipCrumble,
};

/// The two steps that every stage comes back to.
constexpr Step nextItem = pla3_Fun2;
// Reached from a clip's last segment once the bowl or tin has taken everything for the stage; the
// stage number then picks the way on. Stages 3, 11, 13 and 14 need no row there because they never
// come here: the batter clip goes from stage 3 straight to Fun6, the baked tin leads to Fun24, the
// whisked chocolate to Fun35 and the glazed cake to Fun38.
constexpr Step stageDone = pla3_Fun3;

/// The bowl is carried twice on one frame of the cursor, each time as full as it stood.
void showCarriedBatter(Kitchen& kitchen) {
    // Both pours carry gy23 on cursor frame 24, so that frame alone cannot tell them apart.
    // Between them returnBatter moves gy23 on by one frame, and copying its frame number here
    // makes the second carry differ from the first. The frames of the two clips therefore have to
    // correspond one to one.
    kitchen.clip("dragMc.ma1.batter").gotoAndStop(kitchen.clip("gy23").currentFrame());
}

// A row either schedules its successor with after() or leaves something armed and waits for the
// player. Fun7, for example, runs Fun8 after 500, and Fun8 only offers btn1. The press plays the
// mixer to frame 10, whose segment asks for nextItem; dropping gy13 then plays it to 32, and that
// segment names Fun9. A waiting step is thus continued from drops(), buttons() or clips(), and a
// change to one table has to be followed through the others.
std::vector<StepRule> steps() {
    // countNum1 is cleared once, in Fun1, and then runs on through all the stages, so each stage
    // has to bring in the gy items that come next in number: gy1 and gy2, then gy3 and gy4, then
    // gy5 to gy8. Stage numbers run on in the same way, and the 10 and 12 given outright to
    // openStage have to agree with the keys under stageDone.
    return {
        {nextItem, {armNext("gy", 1)}},
        {stageDone, {endStage("bww"), byStage({
            {{1}, {after(stagePause, pla3_Fun4)}},
            {{2}, {after(stagePause, pla3_Fun5)}},
            {{4}, {after(stagePause, pla3_Fun7)}},
            {{5}, {zoomOut({"mixer"}), after(stagePause, pla3_Fun12)}},
            {{6}, {after(stagePause, pla3_Fun13)}},
            {{7}, {after(stagePause, pla3_Fun14)}},
            {{8}, {after(stagePause, pla3_Fun15)}},
            {{9}, {after(stagePause, pla3_Fun16)}},
            {{10}, {after(stagePause, pla3_Fun17)}},
            {{12}, {after(stagePause, pla3_Fun26)}}})}},

        // The batter: sugar and cream cheese are opened, seven things go in, and it is whisked.
        {pla3_Fun1, {set(countNum1, 0), openStage(1), zoomIn({"gy1", "gy2", "bww"}), after(500, nextItem)}},
        {pla3_Fun4, {nextStage(), zoomIn({"bww", "gy3", "gy4"}), after(500, nextItem)}},
        {pla3_Fun5, {nextStage(), zoomIn({"bww", "gy5", "gy6", "gy7", "gy8"}), after(500, nextItem)}},
        {pla3_Fun6, {nextStage(), zoomIn(numbered("gy", 9, 12)), after(500, nextItem)}},

        // The base: biscuits go through the blender and are mixed with butter.
        {pla3_Fun7, {nextStage(), hide("bww"), zoomIn({"mixer", "gy13"}), after(500, pla3_Fun8)}},
        {pla3_Fun8, {offerButton("btn1", 47)}},
        {pla3_Fun9, {offerButton("btn1", 48)}},
        {pla3_Fun10, {offerButton("btn1", 49)}},
        {pla3_Fun11, {offerButton("b_btn1", 50), zoomIn({"bww"})}},
        {pla3_Fun12, {nextStage(), zoomIn({"bww", "gy14", "gy15"}), after(500, nextItem)}},

        // The chocolate crumble: brown sugar and cocoa are opened and whisked into butter.
        {pla3_Fun13, {nextStage(), zoomIn({"gy16", "gy17", "bww"}), after(500, nextItem)}},
        {pla3_Fun14, {nextStage(), zoomIn({"gy18", "gy19", "bww"}), after(500, nextItem)}},
        {pla3_Fun15, {nextStage(), zoomIn({"gy20", "gy21", "gy22", "bww"}), after(500, nextItem)}},

        // Batter, crumble and batter again are marbled in the tin.
        {pla3_Fun16, {openStage(10), zoomIn({"gy23", "gy24", "bww"}), after(500, nextItem)}},
        {returnBatter, {nextFrame("gy23"), show("gy23")}},
        {rewindToBatter, {set(countNum1, 22)}},
        {skipCrumble, {set(countNum1, 24)}},

        // The cake is baked.
        {pla3_Fun17, {nextStage(), zoomIn({"gy25", "oven1"}), after(500, pla3_Fun18)}},
        {pla3_Fun18, {offerButton("btn2", 51)}},
        {pla3_Fun19, {offerButton("btn2", 52)}},
        {pla3_Fun20, {offerButton("btn2", 53)}},
        {pla3_Fun21, {offerButton("btn2", 54)}},
        {pla3_Fun22, {offerButton("btn2", 55)}},
        {pla3_Fun23, {offerButton("btn3", 56)}},
        {pla3_Fun24, {panel(), zoomOut({"gy25", "oven1"}), after(500, pla3_Fun25)}},

        // The glaze: chocolate is opened, melted and whisked.
        {pla3_Fun25, {openStage(12), zoomIn({"gy26", "gy27", "bww"}), after(500, nextItem)}},
        {pla3_Fun26, {nextStage(), hide("mix"), zoomIn({"gy28", "oven2"}), after(500, pla3_Fun27)}},
        {pla3_Fun27, {offerButton("btn4", 57)}},
        {pla3_Fun28, {offerButton("btn4", 58)}},
        {pla3_Fun29, {offerButton("btn4", 59)}},
        {pla3_Fun30, {offerButton("btn4", 60)}},
        {pla3_Fun31, {offerButton("btn4", 61)}},
        {pla3_Fun32, {offerButton("btn5", 62)}},
        {pla3_Fun33, {panel(), zoomIn({"mix"}), zoomOut({"oven2"}), after(500, pla3_Fun34)}},
        {pla3_Fun34, {hint(69), arm("mix")}},
        {pla3_Fun35, {panel(), zoomOut({"gy28"}), after(500, pla3_Fun36)}},

        // The cake is set on its plate and glazed.
        {pla3_Fun36, {nextStage(), zoomIn({"cake11", "gy29", "gy30"}), after(500, nextItem)}},
        {pla3_Fun37, {carry(31, 66)}},
        {pla3_Fun38, {panel(), zoomOut({"gy30"}), after(500, pla3_Fun39)}},
        {pla3_Fun39, {finish("DONE.....")}},
    };
}

// Each of gy1 to gy30 belongs to exactly one row. The 1 in takeNumbered is the offset from item
// number to cursor frame, so gy5 is carried on frame 6, and drops() recognises it by that 6. The
// whisk has no number and names its frame, 38, outright.
std::vector<PickRule> picks() {
    // gy23 has a row apart from gy24, though both take the same arguments, because it alone needs
    // its fill level copied to the cursor. gy30 is not picked up at all: it plays where it stands,
    // and its clip leads to Fun37, which puts frame 31 on the cursor.
    return {
        {.items = {"gy1", "gy3", "gy16", "gy18", "gy26"}, .does = {takeNumbered(1, 36)}},  // scissors
        {.items = {"gy2", "gy4", "gy17", "gy19", "gy27"}, .does = {takeNumbered(1, 37)}},  // opened packs
        {.items = numbered("gy", 5, 12), .does = {takeNumbered(1, 38)}},                   // for the batter
        {.items = {"gy13"}, .does = {takeNumbered(1, 39)}},                                // biscuits
        {.items = {"gy14", "gy15"}, .does = {takeNumbered(1, 40)}},                        // for the base
        {.items = numbered("gy", 20, 22), .does = {takeNumbered(1, 41)}},                  // for the crumble
        {.items = {"gy23"}, .does = {takeNumbered(1, 42), showCarriedBatter}},             // for the tin
        {.items = {"gy24"}, .does = {takeNumbered(1, 42)}},
        {.items = {"gy25"}, .does = {takeNumbered(1, 43)}},                                // the tin
        {.items = {"gy28"}, .does = {takeNumbered(1, 67)}},                                // chocolate
        {.items = {"mix"}, .staysArmed = true, .does = {take(38, 63)}},                    // its whisk
        {.items = {"gy29"}, .does = {takeNumbered(1, 65)}},                                // the cake
        {.items = {"gy30"}, .does = {playInPlace()}},                                      // the glaze
    };
}

// The cursor shows item `gy<n>` on frame n + 1, the blender's jug on 35, what comes out of the ovens on 36
// and 37, and the whisk `mix` on 38.
std::vector<DropRule> drops() {
    // Rows are matched on the cursor frame, so an item that changes on the way gets a second row.
    // The tin goes into the oven as frame 26 (gy25) and comes out as 36; both are dropped on
    // dropArea, but the first leads to Fun19 and the second shows gy25 again, one frame on, and
    // leads to Fun24. Frames 29 and 37 do the same for the chocolate and oven2. Frames 2, 4, 17,
    // 19 and 27 are the scissors and opened packs, each dropped on a pack of its own; most of the
    // rest go to bww.
    return {
        {.carried = {2}, .onto = "gy2", .does = {play("gy2")}},
        {.carried = {4}, .onto = "gy4", .does = {play("gy4")}},
        {.carried = {3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 35}, .onto = "bww", .does = {play("bww")}},
        {.carried = {14}, .onto = dropArea, .does = {play("mixer")}},
        {.carried = {15, 16, 18, 20, 21, 22, 23, 24, 25, 28}, .onto = "bww", .does = {play("bww")}},
        {.carried = {17}, .onto = "gy17", .does = {play("gy17")}},
        {.carried = {19}, .onto = "gy19", .does = {play("gy19")}},
        {.carried = {26}, .onto = dropArea, .does = {nextFrame("oven1"), after(800, pla3_Fun19)}},
        {.carried = {36}, .onto = dropArea,
         .does = {nextFrame("oven1"), nextFrame("gy25"), show("gy25"), after(800, pla3_Fun24)}},
        {.carried = {27}, .onto = "gy27", .does = {play("gy27")}},
        {.carried = {29}, .onto = dropArea, .does = {nextFrame("oven2"), after(800, pla3_Fun28)}},
        {.carried = {37}, .onto = dropArea,
         .does = {nextFrame("oven2"), nextFrame("gy28"), show("gy28"), after(800, pla3_Fun33)}},
        {.carried = {38}, .onto = dropArea, .does = {play("gy28")}},
        {.carried = {30, 31}, .onto = "cake11", .does = {play("cake11")}},
    };
}

// One rule is enough for btn1, since each press just plays the mixer on to its next stop. btn2 and
// btn4 mean something different at each press, so their rows are told apart by the hint on show,
// and those numbers have to match the ones offerButton is given in steps().
std::vector<ButtonRule> buttons() {
    // A press that plays a clip schedules nothing, because the clip's segment names the next step:
    // hint 53 plays oven1, whose clip ends in Fun21. Hint 51 goes to nextItem instead of Fun19, as
    // the tin must first be carried in, and its drop then schedules Fun19.
    return {
        {.name = "btn1", .does = {play("mixer")}},
        {.name = "b_btn1", .does = {nextFrame("mixer"), carry(35, 14)}},

        {.name = "btn2", .hints = {51}, .does = {nextFrame("oven1"), after(500, nextItem)}},    // open
        {.name = "btn2", .hints = {52}, .does = {nextFrame("oven1"), after(500, pla3_Fun20)}},  // shut
        {.name = "btn2", .hints = {53}, .does = {play("oven1")}},                               // bake
        {.name = "btn2", .hints = {54}, .does = {after(500, pla3_Fun22)}},                      // timer off
        {.name = "btn2", .hints = {55}, .does = {nextFrame("oven1"), after(500, pla3_Fun23)}},  // open
        {.name = "btn3", .does = {nextFrame("oven1"), carry(36, 63)}},

        {.name = "btn4", .hints = {57}, .does = {nextFrame("oven2"), after(500, nextItem)}},
        {.name = "btn4", .hints = {58}, .does = {nextFrame("oven2"), after(500, pla3_Fun29)}},
        {.name = "btn4", .hints = {59}, .does = {play("oven2")}},
        {.name = "btn4", .hints = {60}, .does = {after(500, pla3_Fun31)}},
        {.name = "btn4", .hints = {61}, .does = {nextFrame("oven2"), after(500, pla3_Fun32)}},
        {.name = "btn5", .does = {nextFrame("oven2"), carry(37, 63)}},
    };
}

// Each play of a clip runs to the next .stop, then its .step follows. Segments must therefore
// stand in the order in which the items arrive, with rising stops and cues inside their own
// stretch. In the batter, gy5 to gy8 end at 60, 120, 186 and 245; the fourth names Fun6, which
// brings in gy9 to gy12, and the last of those runs to 575 and closes the stage.
StepClips<StepId> clips() {
    using enum Sound;
    // In the tin, .write has to take effect before .step, since nextItem counts on from what was
    // written. After the crumble the count is set to 22, so gy23 is armed again instead of gy25;
    // after the second pour it is set to 24, so the next item is gy25 and not the crumble once
    // more.
    return {
        {.symbol = "Group15copy_2287", .segments = {{.stop = 15, .cues = {cue(2, scissors)}, .step = nextItem}}},

        // Bowls that take one thing: sugar, cream cheese, crumbs, brown sugar, cocoa, chocolate.
        {.symbol = "Group7copy_2220", .segments = {{.stop = 58, .cues = {cue(9, powder2)}, .step = stageDone}}},
        {.symbol = "Symbol10copy6_2270", .segments = {{.stop = 52, .cues = {cue(7, oilPouring)}, .step = stageDone}}},
        {.symbol = "Symbol16_2291", .segments = {{.stop = 58, .cues = {cue(14, powder2)}, .step = stageDone}}},
        {.symbol = "Symbol1copy23_2317", .segments = {{.stop = 36, .cues = {cue(14, powder2)}, .step = stageDone}}},
        {.symbol = "Symbol9copy_2198", .segments = {{.stop = 58, .cues = {cue(8, powder2)}, .step = stageDone}}},
        {.symbol = "Symbol4copy14_2275", .segments = {{.stop = 58, .cues = {cue(13, powder2)}, .step = stageDone}}},

        {.symbol = "Symbol12copy4_2222", .segments = {  // the batter
            {.stop = 60, .cues = {cue(11, powder2)}, .step = nextItem},
            {.stop = 120, .cues = {cue(70, powder2)}, .step = nextItem},
            {.stop = 186, .cues = {cue(127, bottleopen), cue(146, oilPouring)}, .step = nextItem},
            {.stop = 245, .cues = {cue(192, bottleopen), cue(209, oilPouring)}, .step = pla3_Fun6},
            {.stop = 304, .cues = {cue(251, bottleopen), cue(266, oilPouring)}, .step = nextItem},
            {.stop = 358, .cues = {cue(310, bottleopen), cue(324, oilPouring)}, .step = nextItem},
            {.stop = 428, .cues = {cue(364, bottleopen), cue(382, oilPouring)}, .step = nextItem},
            {.stop = 575, .cues = {alone(430, blender), silence(565)}, .step = stageDone}}},
        {.symbol = "Group3_2260", .segments = {  // the blender
            {.stop = 10, .cues = {cue(3, objectPut)}, .step = nextItem},
            {.stop = 32, .cues = {cue(20, powder2)}, .step = pla3_Fun9},
            {.stop = 40, .cues = {cue(34, objectPut)}, .step = pla3_Fun10},
            {.stop = 142, .cues = {alone(41, blender), silence(141)}, .step = pla3_Fun11}}},
        {.symbol = "Symbol12copy_2272", .segments = {  // the base
            {.stop = 58, .cues = {cue(17, oilPouring)}, .step = nextItem},
            {.stop = 104, .cues = {alone(60, blender), silence(101)}, .step = stageDone}}},
        {.symbol = "Symbol10copy2_2293", .segments = {  // the crumble
            {.stop = 57, .cues = {cue(12, powder2)}, .step = nextItem},
            {.stop = 117, .cues = {cue(69, powder2)}, .step = nextItem},
            {.stop = 191, .cues = {alone(119, blender), silence(187)}, .step = stageDone}}},
        {.symbol = "Group5copy_2297", .segments = {  // the tin
            {.stop = 52, .cues = {cue(15, oilPouring)}, .write = returnBatter, .step = nextItem},
            {.stop = 107, .cues = {cue(65, powder2)}, .write = rewindToBatter, .step = nextItem},
            {.stop = 162, .cues = {cue(126, oilPouring)}, .write = skipCrumble, .step = stageDone}}},

        ovenClip("Group2_2305", 103, pla3_Fun21, 500),
        ovenClip("Group8_2342", 103, pla3_Fun30, 500),

        {.symbol = "Symbol1copy24_2350", .segments = {  // the melted chocolate
            {.stop = 71, .cues = {alone(4, blender), silence(69)}, .step = pla3_Fun35}}},
        {.symbol = "Symbol3copy7_2352", .delay = atOnce, .segments = {  // the glaze
            {.stop = 15, .cues = {cue(2, mixer1)}, .step = pla3_Fun37}}},
        {.symbol = "Tween9copy2_2355", .segments = {  // the cake
            {.stop = 25, .cues = {cue(8, mixer1)}, .step = nextItem},
            {.stop = 76, .cues = cuesAt({27, 38, 50, 63}, mixer1), .step = pla3_Fun38}}},
    };
}
// clang-format on

}  // namespace

// The tables refer to one another by clip name, cursor frame and hint number, none of which the
// compiler can check against the artwork or the other tables. Renumbering an item means changing
// picks(), drops(), steps() and the counts written by the tin together.
KitchenRecipe cheesecakeKitchen() {
    // Designated initialisers have to keep the order in which KitchenRecipe declares its members.
    // Fun1 must stay the first step, because it resets the item count and opens stage 1.
    return {.label = Label::Lev5,
            .kitchenClip = "cookMc3",
            .next = Label::deco3,
            .firstStep = pla3_Fun1,
            .picks = picks(),
            .drops = drops(),
            .buttons = buttons(),
            .steps = steps(),
            .clips = clips()};
}

}  // namespace whisk
