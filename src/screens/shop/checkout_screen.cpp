/*
 * Runs the checkout clip through its two halves, with callbacks as the links: the till calls
 * goHome when the bag is packed, the tidy pantry leads to finish after a pause, and leave jumps to
 * the recipe's next label.
 */
#include "screens/shop/checkout_screen.h"

#include "shell/game_root.h"

namespace whisk {
namespace {

constexpr int pantryFrame = 2;
constexpr Milliseconds pauseBeforeFinish = 500;
constexpr Milliseconds finishLength = 1000;

}  // namespace

ScreenArtwork artworkOf(const CheckoutCopy& copy) {
    return {"checkout", {{"game", std::string(copy.symbol)}, {"cart", std::string(copy.till.cart)}}};
}

CheckoutScreen::CheckoutScreen(GameRoot& root, const CheckoutCopy& copy)
    : Screen(root),
      copy_(copy),
      mcc_(open(artworkOf(copy)).clip("mcc")),
      till_(root, scope_, mcc_, copy.till, [this] { goHome(); }) {
    root_.moreBtn().show();
}

void CheckoutScreen::goHome() {
    root_.playFade();
    mcc_.gotoAndStop(pantryFrame);
    // Made only after the clip has changed frame, because the constructor looks up its children
    // there and then.
    pantry_.emplace(root_, scope_, mcc_, [this] { scope_.after(pauseBeforeFinish, [this] { finish(); }); });
}

void CheckoutScreen::finish() {
    root_.stop_mc().show();
    root_.playSound(Sound::effects);
    root_.playStarBurst();
    scope_.after(finishLength, [this] { leave(); });
}

void CheckoutScreen::leave() {
    root_.playFade();
    root_.jumpTo(copy_.next);
}

}  // namespace whisk
