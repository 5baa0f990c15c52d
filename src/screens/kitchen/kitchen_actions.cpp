/*
 * Makes the closures that a recipe table is built from. Nothing happens when a word is called; its
 * arguments are stored by value, and the work is done when Kitchen::run calls the Action. Names
 * are looked up only then, so a script can name parts of a stage that isn't open yet. Compound
 * words are put together from simpler ones with inTurn, and the choices by stage, counter and
 * frame share choose.
 */
#include "screens/kitchen/kitchen_actions.h"

#include <numeric>

#include "runtime/log.h"
#include "shell/game_root.h"

namespace whisk::actions {
namespace {

constexpr double slideSeconds = 0.7;

// Packs a script into a single Action, so that compound words can stand wherever a simple one
// does.
Action inTurn(Script script) {
    return [script = std::move(script)](Kitchen& kitchen) { kitchen.run(script); };
}

Action choose(std::function<int(Kitchen&)> valueOf, std::vector<Case> cases) {
    return [valueOf = std::move(valueOf), cases = std::move(cases)](Kitchen& kitchen) {
        // Read once, before a case runs, so a script that changes the counter or stage it was
        // chosen by doesn't set off a second case.
        const int value = valueOf(kitchen);
        for (const Case& each : cases) {
            if (holds(each.when, value)) {
                kitchen.run(each.does);
                return;
            }
        }
    };
}

// Takes the digits at the end of the name: for "cup12" the last non-digit is at index 2, so the
// text from index 3, "12", gives 12. A name without such digits makes std::stoi throw.
int numberOf(const Node& item) {
    return std::stoi(item.name().substr(item.name().find_last_not_of("0123456789") + 1));
}

}  // namespace

// frames(3, 6) holds 6 - 3 + 1 = 4 values: 3, 4, 5, 6. `last` must be no less than `first` - 1, as
// the count is cast to an unsigned size.
std::vector<int> frames(int first, int last) {
    std::vector<int> all(static_cast<std::size_t>(last - first + 1));
    std::iota(all.begin(), all.end(), first);
    return all;
}

Action show(std::string name) {
    return [name = std::move(name)](Kitchen& kitchen) { kitchen.part(name).show(); };
}

Action hide(std::string name) {
    return [name = std::move(name)](Kitchen& kitchen) { kitchen.part(name).hide(); };
}

Action zoomIn(Names names) {
    return [names = std::move(names)](Kitchen& kitchen) {
        for (const std::string& name : names) {
            kitchen.scope().zoomIn(kitchen.part(name));
        }
    };
}

Action zoomOut(Names names) {
    return [names = std::move(names)](Kitchen& kitchen) {
        for (const std::string& name : names) {
            kitchen.scope().zoomOut(kitchen.part(name));
        }
    };
}

Action slide(std::string name, double x) {
    return [name = std::move(name), x](Kitchen& kitchen) {
        kitchen.scope().tween(kitchen.part(name), {.x = x, .seconds = slideSeconds, .ease = Ease::out});
    };
}

Action play(std::string name) {
    return [name = std::move(name)](Kitchen& kitchen) { kitchen.clip(name).play(); };
}

Action nextFrame(std::string name) {
    return [name = std::move(name)](Kitchen& kitchen) {
        // Not Clip::nextFrame, which would let a clip that is a frame too short pass unnoticed.
        Clip& clip = kitchen.clip(name);
        clip.gotoAndStop(clip.currentFrame() + 1);
    };
}

Action gotoFrame(std::string name, int frame) {
    return [name = std::move(name), frame](Kitchen& kitchen) { kitchen.clip(name).gotoAndStop(frame); };
}

Action arm(std::string name) {
    return [name = std::move(name)](Kitchen& kitchen) { kitchen.part(name).makeButton(); };
}

Action disarm(std::string name) {
    return [name = std::move(name)](Kitchen& kitchen) { kitchen.part(name).setButtonMode(false); };
}

Action hint(int frame) {
    return [frame](Kitchen& kitchen) { kitchen.arrow().gotoAndStop(frame); };
}

Action armNext(std::string prefix, int hintOffset) {
    return [prefix = std::move(prefix), hintOffset](Kitchen& kitchen) {
        // Raised before use, so from 0 the first item armed is number 1. With the counter at 2 and
        // a hintOffset of 3, item 3 is armed and hint frame 6 shown.
        const int number = ++kitchen.counter(countNum1);
        kitchen.run({arm(numbered(prefix, number)), hint(number + hintOffset)});
    };
}

Action offerButton(std::string name, int hintFrame) {
    // The hint comes first because the button is on that frame of the arrow.
    return inTurn({hint(hintFrame), arm("arrow." + std::move(name))});
}

Action carry(int cursorFrame, int hintFrame) {
    return [cursorFrame, hintFrame](Kitchen& kitchen) {
        kitchen.cursor().dragFun(cursorFrame);
        kitchen.arrow().gotoAndStop(hintFrame);
    };
}

Action carryNumbered(int cursorOffset, int hintFrame) {
    return [cursorOffset, hintFrame](Kitchen& kitchen) {
        // The number is read when the script runs, since the item isn't known when the table is
        // built. Item 4 with an offset of 10 gives cursor frame 14.
        carry(numberOf(kitchen.part(it)) + cursorOffset, hintFrame)(kitchen);
    };
}

Action take(int cursorFrame, int hintFrame) {
    // `it` stands for the node last given to setPicked, so this belongs in a script that runs
    // after a pick.
    return inTurn({hide(it), carry(cursorFrame, hintFrame)});
}

Action takeNumbered(int cursorOffset, int hintFrame) {
    return inTurn({hide(it), carryNumbered(cursorOffset, hintFrame)});
}

Action playInPlace() {
    return inTurn({play(it), hint(Kitchen::noHint)});
}

Action after(Milliseconds delay, StepId step) {
    return [delay, step](Kitchen& kitchen) {
        // Only the step's id is kept, and its row is looked up when the time is over; an id
        // without a row throws then, not here. The kitchen is held by reference and must still
        // exist.
        kitchen.scope().after(delay, [&kitchen, step] { kitchen.run(step); });
    };
}

Action panel() {
    return [](Kitchen& kitchen) { kitchen.root().playSound(Sound::panel); };
}

Action openStage(int stage) {
    // The stage changes first, so actions placed after this one find the new stage's parts.
    return inTurn({[stage](Kitchen& kitchen) { kitchen.stages().gotoAndStop(stage); }, panel()});
}

Action nextStage() {
    return inTurn({[](Kitchen& kitchen) { kitchen.stages().nextFrame(); }, panel()});
}

Action endStage(std::string vessel) {
    // The stage itself stays, as the vessel is still zooming out; a later step, usually set with
    // `after`, has to open the next one.
    return inTurn({panel(), zoomOut({std::move(vessel)}), &Kitchen::dreamFun1});
}

Action finish(std::string logLine) {
    const auto writeLine = [line = std::move(logLine)](Kitchen&) { log::debug("{}", line); };
    return inTurn({writeLine, arm("done_bt1"), zoomIn({"done_bt1"}), panel()});
}

Action set(Counter counter, int value) {
    return [counter, value](Kitchen& kitchen) { kitchen.counter(counter) = value; };
}

Action countUp(Counter counter) {
    return [counter](Kitchen& kitchen) { ++kitchen.counter(counter); };
}

Action byStage(std::vector<Case> cases) {
    return choose([](Kitchen& kitchen) { return kitchen.stages().currentFrame(); }, std::move(cases));
}

Action byCounter(Counter counter, std::vector<Case> cases) {
    return choose([counter](Kitchen& kitchen) { return kitchen.counter(counter); }, std::move(cases));
}

Action byFrameOf(std::string name, std::vector<Case> cases) {
    // The clip is found by name at each run, so the frame is that of the clip on the current
    // stage, or else on the screen.
    return choose([name = std::move(name)](Kitchen& kitchen) { return kitchen.clip(name).currentFrame(); },
                  std::move(cases));
}

}  // namespace whisk::actions
