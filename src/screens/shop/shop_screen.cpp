/*
 * Runs the shop from its intro to the jump to the checkout. The intro is a chain of tweens and
 * delays that ends in armGoods; from then on a tap goes to pick, which rejects the good or hands
 * it to buy, and the tween of buy ends in land. bought_ and picks_ change at the tap, while the
 * cart and the list change at the landing. After the seventh pick a landing leads through checkEnd
 * to offerNext, whose button calls next.
 */
#include "screens/shop/shop_screen.h"

#include <algorithm>

#include "shell/game_root.h"

namespace whisk {
namespace {

/// The last good of each list entry's group. Those beyond the last group are decoys.
constexpr std::array lastGoodOfEntry{3, 6, 9, 11, 15, 18, 21};

// The shelves slide one way and the cart, inside them, the other, so that it stays in view.
constexpr double firstHalfX = 964;
constexpr double secondHalfX = -75.3;
constexpr Point cartAfterIntro{-825.6, -3};
constexpr Point cartInFirstHalf{-825.6, -4};
// Between the halves the shelves move by 1039.3 and the cart by 904 the other way within them, so
// with an unscaled store the cart shifts by only 135.3 on the view.
constexpr Point cartInSecondHalf{78.4, -4};
constexpr double slideSeconds = 2;

constexpr Milliseconds pauseBeforeSlide = 300;
constexpr Milliseconds pauseBeforeList = 500;
constexpr double popSeconds = 0.5;

constexpr Point landingInCart{50, 50};
constexpr double boughtAlpha = 0.58;
constexpr double listGoneY = 1000;
constexpr Point nextButtonPlace{1169, 660};

/// None for a decoy.
std::optional<int> entryOfGood(int number) {
    // Finds the first group whose last good is not below the number. Good 3 gives entry 1, good 4
    // entry 2 and good 10 entry 4, whose group ends at 11; good 22 lies past the last group and is
    // a decoy. The search needs the array in ascending order.
    const auto* const group = std::ranges::lower_bound(lastGoodOfEntry, number);
    if (group == lastGoodOfEntry.end()) {
        return std::nullopt;
    }
    return static_cast<int>(group - lastGoodOfEntry.begin()) + 1;
}

}  // namespace

ScreenArtwork artworkOf(const ShopCopy& copy) {
    return {"shop",
            {{"recipe", std::to_string(copy.recipe)},
             {"storeY", std::to_string(copy.storeY)},
             {"goodCount", std::to_string(copy.goodCount)},
             {"nextButton", std::string(copy.nextButton)}}};
}

ShopScreen::ShopScreen(GameRoot& root, const ShopCopy& copy)
    : Screen(root), copy_(copy), store_(open(artworkOf(copy)).child("store")), panel_(view().clip("panel")) {
    root_.moreBtn().show();
    for (const bool forward : {false, true}) {
        Node& button = view().child(forward ? "bt2" : "bt1");
        button.makeButton();
        button.hide();
        scope_.listen(button, events::press, [this, forward](Event&) { switchShelves(forward); });
    }
    panel_.setAlpha(0);
    for (int entry = 1; entry <= entryCount; ++entry) {
        // The scale has to be saved before it is set to 0, because popIn grows the entry back to
        // it.
        entryScales_.at(entry - 1) = listEntry(entry).scale();
        listEntry(entry).setScale(0);
        inCart(entry).hide();
    }
    scope_.after(pauseBeforeSlide, [this] { slideIn(); });
}

Node& ShopScreen::good(int number) const {
    return store_.child("it" + std::to_string(number));
}

Node& ShopScreen::listEntry(int entry) const {
    return panel_.child("panel" + std::to_string(entry));
}

Node& ShopScreen::inCart(int entry) const {
    return cart().child("item" + std::to_string(entry));
}

void ShopScreen::slideIn() {
    // Nothing can be switched or picked during this slide: both buttons are still hidden and the
    // goods have no listeners.
    slide(firstHalfX, cartAfterIntro, [this] { fadeInList(); });
}

void ShopScreen::fadeInList() {
    // The button comes before the list does, so the shelves can already be switched while the
    // entries pop in.
    view().child("bt2").show();
    const auto thenPopIn = [this] { scope_.after(pauseBeforeList, [this] { popIn(1); }); };
    scope_.tween(panel_, {.alpha = 1, .onComplete = thenPopIn});
}

// Calls itself from the end of each tween, so the entries appear one after another. Entry 8 does
// not exist and ends the chain by arming the goods.
void ShopScreen::popIn(int entry) {
    if (entry > entryCount) {
        armGoods();
        return;
    }
    root_.clickSound();
    const Point scale = entryScales_.at(entry - 1);
    scope_.tween(listEntry(entry), {.scaleX = scale.x,
                                    .scaleY = scale.y,
                                    .seconds = popSeconds,
                                    .ease = Ease::back,
                                    .onComplete = [this, entry] { popIn(entry + 1); }});
}

void ShopScreen::armGoods() {
    for (int number = 1; number <= copy_.goodCount; ++number) {
        good(number).makeButton();
        // The handles are kept so that disarmGoods can cancel the listeners before the scope ends.
        goodPresses_.push_back(
            scope_.listen(good(number), events::press, [this, number](Event&) { pick(number); }));
    }
}

void ShopScreen::switchShelves(bool forward) {
    root_.clickSound();
    // Only the button that leads to the other half is shown: after going forward that is bt1,
    // after going back bt2.
    view().child("bt1").setVisible(forward);
    view().child("bt2").setVisible(!forward);
    slide(forward ? secondHalfX : firstHalfX, forward ? cartInSecondHalf : cartInFirstHalf);
}

// Both tweens take the same time, so the cart keeps pace with the shelves it stands in. The
// callback hangs on the tween of the shelves alone.
void ShopScreen::slide(double storeX, Point cartTarget, Callback onComplete) {
    scope_.tween(cart(), {.x = cartTarget.x, .y = cartTarget.y, .seconds = slideSeconds});
    scope_.tween(
        store_,
        {.x = storeX, .y = copy_.storeY, .seconds = slideSeconds, .onComplete = std::move(onComplete)});
}

// A tap has one of three results. A decoy gets the cross at its place, the first good of an open
// entry is bought, and any other good only shakes. If good 1 has been bought, good 2 shakes,
// because both belong to entry 1. A purchase also needs the panel to be on its frame 1.
void ShopScreen::pick(int number) {
    Node& picked = good(number);
    const std::optional<int> entry = entryOfGood(number);
    if (!entry) {
        root_.playSound(Sound::wrong);
        Clip& cross = store_.child<Clip>("cMc");
        cross.gotoAndPlay(1);
        cross.setPosition(picked.position());
    } else if (!bought_.at(*entry - 1) && panel_.currentFrame() == 1) {
        buy(picked, *entry);
    } else {
        root_.clickSound();
        shaker_.shake(picked);
        root_.playSound(Sound::noobj);
    }
}

void ShopScreen::buy(Node& picked, int entry) {
    root_.clickSound();
    picked.bringToFront();
    // Set before the flight, so that a second good of the same entry cannot be bought while the
    // first is still in the air.
    bought_.at(entry - 1) = true;
    // The good and the cart are both children of the store, so the cart's position can serve as a
    // target without conversion.
    const Point target = cart().position() + landingInCart;
    scope_.tween(picked, {.x = target.x,
                          .y = target.y,
                          .ease = Ease::cubicInOut,
                          .onComplete = [this, &picked, entry] { land(picked, entry); }});
    root_.playSound(Sound::peel);
    // Counts taps, not landings: the seventh takes the listeners off at once, while goods may
    // still be flying.
    if (++picks_ == entryCount) {
        disarmGoods();
    }
}

void ShopScreen::land(Node& flown, int entry) {
    cart().child<Clip>("sMc").gotoAndPlay(1);
    root_.playSound(Sound::starMc);
    // The flown good gives way to the cart's own picture of the entry, which the constructor had
    // hidden.
    flown.hide();
    inCart(entry).show();
    listEntry(entry).child("item").setAlpha(boughtAlpha);
    listEntry(entry).child("yes_mcc").setAlpha(1);
    checkEnd();
}

// Takes away the button mode as well as the listeners, so that the goods neither look nor act like
// buttons.
void ShopScreen::disarmGoods() {
    for (int number = 1; number <= copy_.goodCount; ++number) {
        good(number).setButtonMode(false);
    }
    std::ranges::for_each(goodPresses_, &Handle::cancel);
}

// Picks count at the tap, so every good that is still flying at the seventh comes through here.
void ShopScreen::checkEnd() {
    if (picks_ < entryCount) {
        return;
    }
    view().child("bt1").hide();
    view().child("bt2").hide();
    root_.stop_mc().show();
    root_.playSound(Sound::effects);
    root_.playStarBurst();
    scope_.after(copy_.endDelay, [this] { offerNext(); });
}

void ShopScreen::offerNext() {
    scope_.tween(panel_, {.y = listGoneY});
    Node& button = view().child(copy_.nextButton);
    button.makeButton();
    // The listener is added only now, so the button cannot lead on before the list is complete.
    scope_.listen(button, events::press, this, &ShopScreen::next);
    root_.stop_mc().hide();
    scope_.tween(button, {.x = nextButtonPlace.x, .y = nextButtonPlace.y});
}

void ShopScreen::next() {
    root_.playFade();
    root_.jumpTo(copy_.next);
}

}  // namespace whisk
