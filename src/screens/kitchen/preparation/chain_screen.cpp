#include "screens/kitchen/preparation/chain_screen.h"

#include <utility>

#include "services/sound/sound_play_control.h"
#include "shell/game_root.h"

namespace whisk {
namespace {

constexpr Milliseconds standardExitDelay = 1000;
constexpr Milliseconds interstitialExitDelay = 2000;

void cancel(const std::array<Handle, 2>& listeners) {
    for (const Handle& listener : listeners) {
        listener.cancel();
    }
}

}  // namespace

ChainScreen::ChainScreen(GameRoot& root) : Screen(root) {
    root_.homebt().show();
    root_.moreBtn().show();
}

// The home button may leave while a machine runs, and the clip that would have stopped it is gone with the
// screen. A screen's ending sound is no machine, so a leave at the end cuts nothing short.
ChainScreen::~ChainScreen() {
    // Before the first activation there is no player, and nothing has sounded.
    if (!SoundPlayControl::exists()) {
        return;
    }
    for (const Sound machine : machines_) {
        SoundPlayControl::instance().stopSound(identifier(machine));
    }
}

void ChainScreen::showHand(const Node& at, Point offset) {
    hand_mc().setPosition(at.position() + offset);
    hand_mc().show();
}

void ChainScreen::pointAt(std::string_view marker) {
    Node& hand = hand_mc();
    showHand(hand, view().child(marker).toStage() - hand.child("hint.tip").toStage());
}

void ChainScreen::arm(Node& node, Callback touched) {
    cancel(armed_);
    node.makeButton();
    const auto once = [this, touched = std::move(touched)](Event&) {
        cancel(armed_);
        touched();
    };
    armed_ = {scope_.listen(node, events::over, once), scope_.listen(node, events::press, once)};
}

void ChainScreen::armTap(Node& node, Callback tapped) {
    arm(node, [this, &node, tapped = std::move(tapped)] {
        node.setButtonMode(false);
        hand_mc().hide();
        tapped();
    });
}

void ChainScreen::carry(Clip& clip) {
    dummy_mc = &clip;
    clip.show();
    clip.bringToFront();
    scope_.startDrag(clip);
}

void ChainScreen::listenToCarried(const Callback& test, Heard heard) {
    stopListening();
    const auto handler = [test](Event&) { test(); };
    carrying_ = {scope_.listen(*dummy_mc, events::move, handler),
                 heard == Heard::moves ? Handle() : scope_.listen(*dummy_mc, events::release, handler)};
}

void ChainScreen::stopListening() {
    cancel(carrying_);
}

void ChainScreen::endCarry() {
    hand_mc().hide();
    dummy_mc->hide();
    scope_.stopDrag();
    stopListening();
}

void ChainScreen::standardEnd(Sound sound, Label next) {
    root_.playSound(sound);
    root_.playStarBurst();
    scope_.after(standardExitDelay, [this, next] {
        root_.playFade();
        root_.jumpTo(next);
    });
}

void ChainScreen::interstitialEnd(Milliseconds adDelay, Label next) {
    callAfter(scope_, adDelay, [this] { root_.loadfun(); });
    scope_.after(interstitialExitDelay, [this, next] { root_.jumpTo(next); });
}

}  // namespace whisk
