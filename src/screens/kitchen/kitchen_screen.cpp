/*
 * Turns pointer events into scripts: it compares the event's target, or the item on the cursor,
 * with the recipe's tables and has the kitchen run the script of the first rule that fits. The
 * constructor opens the recipe's clip, hides what must not show yet and lets the first step start
 * half a second later. Presses and hovers try the picks and then the buttons; moves and releases
 * try the drops.
 */
#include "screens/kitchen/kitchen_screen.h"

#include "screens/kitchen/table_words.h"
#include "shell/game_root.h"

namespace whisk {
namespace {

constexpr Milliseconds firstStepDelay = 500;

}  // namespace

KitchenScreen::KitchenScreen(GameRoot& root, const KitchenRecipe& recipe)
    : Screen(root), recipe_(recipe), kitchen_(root, scope_, openScripted(), recipe) {
    kitchen_.stages().gotoAndStop("end");
    view().child("Dbubble").hide();
    view().child("done_bt1").hide();
    for (const std::string& name : recipe_.hiddenAtEntry) {
        view().child(name).hide();
    }
    scope_.after(firstStepDelay, [this] { kitchen_.run(recipe_.firstStep); });

    scope_.listen(view(), events::press, this, &KitchenScreen::downFun);
    scope_.listen(view(), events::over, this, &KitchenScreen::overFun);
    scope_.listen(view(), events::release, this, &KitchenScreen::tryDrop);
    scope_.listen(view(), events::move, this, &KitchenScreen::tryDrop);
}

// Runs while kitchen_ is still being built. It may read recipe_, which is declared earlier, but
// the bound callback needs kitchen_ finished before it fires.
Clip& KitchenScreen::openScripted() {
    bindClips(root_, scope_, recipe_.clips, [this](StepId step) { kitchen_.run(step); });
    return open(nameOf(recipe_.label));
}

void KitchenScreen::downFun(Event& event) {
    // The drop is tried first, so that a press that picks something up cannot also drop it.
    if (recipe_.pressDrops) {
        tryDrop();
    }
    overFun(event);
    if (event.target->name() == "done_bt1") {
        root_.clickSound();
        root_.jumpTo(recipe_.next);
    }
}

void KitchenScreen::overFun(Event& event) {
    tryPick(*event.target);
    tryButton(*event.target);
}

void KitchenScreen::tryPick(Node& target) {
    if (!target.buttonMode()) {
        return;
    }
    for (const PickRule& rule : recipe_.picks) {
        if (holds(rule.items, target.name())) {
            root_.clickSound();
            // Set before the script runs, so that a script that arms the item again has the last
            // word.
            target.setButtonMode(rule.staysArmed);
            kitchen_.setPicked(target);
            kitchen_.run(rule.does);
            return;
        }
    }
}

void KitchenScreen::tryButton(const Node& target) {
    Clip& arrow = kitchen_.arrow();
    for (const ButtonRule& rule : recipe_.buttons) {
        if (rule.name == target.name() && (rule.hints.empty() || holds(rule.hints, arrow.currentFrame()))) {
            root_.clickSound();
            kitchen_.run(rule.does);
            if (kitchen_.cursor().frame() == CarriedCursor::nothing) {
                arrow.gotoAndStop(Kitchen::noHint);
            }
            return;
        }
    }
}

void KitchenScreen::tryDrop() {
    CarriedCursor& cursor = kitchen_.cursor();
    for (const DropRule& rule : recipe_.drops) {
        const Node* target = holds(rule.carried, cursor.frame()) ? kitchen_.find(rule.onto) : nullptr;
        if (target != nullptr && cursor.touches(*target)) {
            root_.clickSound();
            kitchen_.run(rule.does);
            kitchen_.arrow().gotoAndStop(Kitchen::noHint);
            // The carry ends only after the script, which therefore starts with the carried frame
            // still on the cursor.
            cursor.dropFun();
            return;
        }
    }
}

}  // namespace whisk
