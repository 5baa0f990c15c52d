/*
 * Runs a recipe's chain of acts and turns pointer events and clip calls into progress along it.
 * goOn performs acts through Performer until one has to wait, and leaves that act in awaited_. The
 * handlers ask awaited for the kinds they can satisfy, so an event that doesn't suit the waiting
 * act leaves the chain where it is; one that suits leads to accept or goOn, which starts the next
 * stretch. The timer of a Wait and the step calls bound in openScripted come back to goOn too.
 */
#include "screens/kitchen/guided/guided_kitchen.h"

#include "runtime/log.h"
#include "runtime/stage.h"
#include "shell/game_root.h"

namespace whisk {

using namespace guided;

namespace {

constexpr Milliseconds firstStepDelay = 500;
constexpr double fadeSeconds = 0.2;

template <class Kind, class... Kinds>
constexpr bool isOneOf = (std::is_same_v<Kind, Kinds> || ...);

// Decides by the act's type alone. A kind missing from this list is performed and passed at once,
// so a new act that has to wait must be added here.
bool waits(const Act& act) {
    const auto ofWaitingKind = []<class Kind>(const Kind&) {
        return isOneOf<Kind, Wait, AwaitClip, Pick, DropOn, Tap, FollowPath, Mix, AwaitDone>;
    };
    return std::visit(ofWaitingKind, act);
}

void arm(Node& node) {
    node.makeButton();
    node.setPointerEnabled(true);
}

}  // namespace

/// Does an act, or makes the offer of one that waits.
struct GuidedKitchen::Performer {
    GuidedKitchen& screen;

    void operator()(Panel) const { screen.root_.playSound(Sound::panel); }
    void operator()(EnterStage act) const { screen.kitchen_.gotoAndStop(act.stage); }
    void operator()(const ZoomIn& act) const {
        for (const Part& path : act.parts) {
            screen.scope_.zoomIn(screen.part(path));
        }
    }
    void operator()(const ZoomOut& act) const {
        for (const Part& path : act.parts) {
            screen.scope_.zoomOut(screen.part(path));
        }
    }
    void operator()(const FadeIn& act) const {
        screen.scope_.transition(screen.part(act.part), {.effect = Effect::fade, .seconds = fadeSeconds});
    }
    void operator()(const Show& act) const { setVisible(act.parts, true); }
    void operator()(const Hide& act) const { setVisible(act.parts, false); }
    void operator()(const Play& act) const {
        Clip& clip = screen.clip(act.part);
        // Without a positive `from` the clip plays on from where it stands: at frame 7, a `from`
        // of 0 gives gotoAndPlay(7).
        clip.gotoAndPlay(act.from > 0 ? act.from : clip.currentFrame());
    }
    void operator()(const Advance& act) const { screen.clip(act.part).nextFrame(); }
    void operator()(const GoTo& act) const { screen.clip(act.part).gotoAndStop(act.frame); }
    void operator()(Carry act) const {
        screen.cursor_.dragFun(act.held);
        screen.arrowMc_.gotoAndStop(act.instruction);
        if (act.showsPointer) {
            screen.scope_.showPointer();
        }
    }
    void operator()(EndCarry) const {
        screen.cursor_.dropFun();
        screen.arrowMc_.gotoAndStop(blank);
        // A Mix can end while the mixer is still pressed and arrowMc hidden; onRelease then finds
        // no Mix and doesn't show it again, so this must.
        screen.arrowMc_.show();
    }
    void operator()(Praise) const {
        Clip& bubble = screen.root_.dreenbubble();
        bubble.gotoAndStop(screen.root_.stage().random().between(1, bubble.totalFrames()));
        screen.scope_.zoomIn(bubble);
    }
    void operator()(EndPraise) const { screen.scope_.zoomOut(screen.root_.dreenbubble()); }
    void operator()(StarBurst) const { screen.root_.playStarBurst(); }
    void operator()(const Trace& act) const { log::debug("{}", act.line); }

    void operator()(Wait act) const {
        // Captures the screen, not this Performer, which is a temporary and gone when the timer
        // fires.
        screen.scope_.after(act.length, [&screen = screen] { screen.goOn(); });
    }
    // Nothing to set up: the acts before it have started the clip. The empty body is needed
    // because std::visit wants an overload for each kind.
    void operator()(AwaitClip) const {}
    void operator()(const Pick& act) const {
        arm(screen.part(act.part));
        screen.arrowMc_.gotoAndStop(act.instruction);
    }
    void operator()(const DropOn&) const {}
    void operator()(Tap act) const {
        screen.arrowMc_.gotoAndStop(act.instruction);
        arm(screen.part(hitClip));
    }
    void operator()(FollowPath act) const { screen.arrowClip_.gotoAndStop(act.gesture); }
    // Each Mix needs a press of its own; the flag may still be set from one that ended before the
    // release.
    void operator()(const Mix&) const { screen.hitstart_ = false; }
    void operator()(AwaitDone) const { arm(screen.part("done_bt1")); }

    void setVisible(const Parts& parts, bool visible) const {
        for (const Part& path : parts) {
            screen.part(path).setVisible(visible);
        }
    }
};

// The recipe must outlive the screen, since actsLeft_ and awaited_ point into its chain. The
// members' order matters: openScripted reads recipe_ and opens the view in which the later clips
// are looked up.
GuidedKitchen::GuidedKitchen(GameRoot& root, const Recipe& recipe)
    : Screen(root),
      recipe_(recipe),
      kitchen_(openScripted().clip(recipe.kitchenClip)),
      arrowMc_(view().clip("arrowMc")),
      arrowClip_(view().clip("arrowClip")),
      cursor_(scope_, view().clip("dragMc")),
      path_(arrowClip_, recipe.pressRestartsPath) {
    root_.dreenbubble().gotoAndStop(1);
    Performer{*this}.setVisible(recipe_.hiddenAtEntry, false);
    scope_.after(firstStepDelay, [this] { goOn(); });

    Stage& stage = root_.stage();
    scope_.listen(stage, events::over, this, &GuidedKitchen::onOver);
    scope_.listen(stage, events::move, this, &GuidedKitchen::onMove);
    scope_.listen(stage, events::press, this, &GuidedKitchen::onPress);
    scope_.listen(stage, events::release, this, &GuidedKitchen::onRelease);
}

Clip& GuidedKitchen::openScripted() {
    bindClips(root_, scope_, recipe_.clips, [this](Step step) { onClipCall(step); });
    return open(nameOf(recipe_.label));
}

// A part of the kitchen clip wins over one of the same name in the view.
Node& GuidedKitchen::part(const Part& path) const {
    Node* inKitchen = kitchen_.find(path);
    return inKitchen != nullptr ? *inKitchen : view().child(path);
}

Clip& GuidedKitchen::clip(const Part& path) const {
    return (kitchen_.find(path) != nullptr ? kitchen_ : view()).clip(path);
}

// For an errand that plays its target, the first call stops at Pick, the next does Hide and Carry
// and stops at DropOn, and the one after does Play and stops at AwaitClip. Rows without acts are
// passed over. `at` throws when the rows run out, so a chain has to end in an act that nothing
// moves on from, such as AwaitDone.
void GuidedKitchen::goOn() {
    awaited_ = nullptr;
    while (awaited_ == nullptr) {
        if (actsLeft_.empty()) {
            actsLeft_ = recipe_.chain.at(nextRow_++).acts;
            continue;
        }
        const Act& act = actsLeft_.front();
        actsLeft_ = actsLeft_.subspan(1);
        std::visit(Performer{*this}, act);
        if (waits(act)) {
            awaited_ = &act;
        }
    }
}

// Both hints are blanked before goOn, because the next acts may set new ones that would otherwise
// be wiped.
void GuidedKitchen::accept() {
    root_.clickSound();
    arrowMc_.gotoAndStop(blank);
    arrowClip_.gotoAndStop(blank);
    goOn();
}

void GuidedKitchen::onClipCall(Step step) {
    const bool expected = awaited<AwaitClip>() != nullptr || awaited<Mix>() != nullptr;
    // nextRow_ is already one past the row under way: while row 2 runs it is 3, so the clip has to
    // call the step of row 3. Other calls are dropped.
    if (expected && recipe_.chain.at(nextRow_).step == step) {
        goOn();
    }
}

void GuidedKitchen::onOver(Event& event) {
    const Pick* pick = awaited<Pick>();
    if (pick != nullptr && event.target == &part(pick->part)) {
        // Turned off before the chain goes on; done afterwards, it could undo the arming of the
        // same part by a later act.
        event.target->setPointerEnabled(false);
        accept();
    }
}

void GuidedKitchen::onMove(Event& event) {
    if (const Mix* mix = awaited<Mix>()) {
        stepMixer(*mix);
    } else if (awaited<FollowPath>() == nullptr) {
        judgeDropOrTap(event);
    } else if (path_.move(cursor_)) {
        accept();
    }
}

void GuidedKitchen::onPress(Event& event) {
    // The held tool comes before the awaited act here, but the stroke only advances in onMove
    // while a FollowPath is awaited.
    if (holdsPathTool()) {
        path_.press();
    } else if (const Mix* mix = awaited<Mix>()) {
        // Without pressNeedsContact a press anywhere counts, though stepMixer still wants the tool
        // on the target at each move.
        hitstart_ = !mix->pressNeedsContact || cursor_.touches(part(mix->target));
        arrowMc_.setVisible(!hitstart_);
    } else if (awaited<AwaitDone>() != nullptr && event.target == &part("done_bt1")) {
        root_.clickSound();
        root_.jumpTo(recipe_.next);
    } else if (recipe_.pressDropsAndTaps) {
        judgeDropOrTap(event);
    }
}

void GuidedKitchen::onRelease() {
    if (holdsPathTool()) {
        path_.release();
    } else if (awaited<Mix>() != nullptr) {
        hitstart_ = false;
        arrowMc_.show();
    }
}

// Called for moves, and for presses if the recipe says so; a Tap can therefore be met by just
// moving over hitClip.
void GuidedKitchen::judgeDropOrTap(const Event& event) {
    if (const DropOn* drop = awaited<DropOn>(); drop != nullptr && cursor_.touches(part(drop->target))) {
        cursor_.dropFun();
        accept();
    } else if (awaited<Tap>() != nullptr && event.target == &part(hitClip)) {
        accept();
    }
}

// One move gives at most one frame, so the mixture advances only while the pressed mixer keeps
// moving on its target.
void GuidedKitchen::stepMixer(const Mix& mix) {
    if (!hitstart_ || !cursor_.touches(part(mix.target))) {
        return;
    }
    Clip& mixed = clip(mix.mixed);
    mixed.nextFrame();
    // The clip's own call may have ended the gesture already.
    if (awaited<Mix>() != nullptr && mixed.currentFrame() == mixed.totalFrames()) {
        goOn();
    }
}

}  // namespace whisk
