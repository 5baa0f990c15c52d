/*
 * Takes seven goods one by one from the cart over the counter into the bag. Each leg has the same
 * shape: offer makes a source pressable, takeFrom ends the offer, carry starts the drag with a
 * test on move and release, and putDown ends it once the test finds contact. good_ is the number
 * of the good under way and rises only in takeFromCart. A delay follows each arrival before the
 * next offer, except after the last good, when onPacked_ is called.
 */
#include "screens/shop/till.h"

#include "shell/game_root.h"

namespace whisk {
namespace {

constexpr int goodCount = 7;
constexpr int emptyFrame = 1;  ///< of the counter and the price tag; good n is on the nth frame after it
constexpr Milliseconds priceLength = 1000;
constexpr Milliseconds pauseBetweenGoods = 1000;

Node& goodIn(const Node& holder, int number) {
    return holder.child("item" + std::to_string(number));
}

}  // namespace

Till::Till(GameRoot& root, Scope& scope, Clip& clip, const TillStyle& style, Callback onPacked)
    : root_(root), scope_(scope), clip_(clip), style_(style), onPacked_(std::move(onPacked)) {
    for (int number = 1; number <= goodCount; ++number) {
        // The bag starts with its goods hidden, and testBag shows them again one by one as they
        // arrive.
        goodIn(bag(), number).hide();
    }
    armCart();
}

void Till::armCart() {
    offer(cart(), style_.atCart, &Till::takeFromCart);
}

void Till::takeFromCart() {
    // Comes first because a press and an over can both report the same touch; with the listeners
    // gone, the second cannot take another good.
    takeFrom(cart(), &Till::takeFromCart);
    goodIn(cart(), ++good_).hide();
    carry(style_.atCounter, &Till::testCounter);
}

void Till::testCounter() {
    // Sounds before the contact test, and so also on moves that do not reach the counter.
    if (style_.whileCarried) {
        root_.playSound(*style_.whileCarried);
    }
    if (!counter().touches(carried())) {
        return;
    }
    root_.playSound(style_.onCounter);
    putDown(&Till::testCounter);
    // The counter and the price tag have an empty first frame, so good 3 is on frame 4; the
    // carried clip has none and shows good 3 on frame 3.
    counter().gotoAndStop(emptyFrame + good_);
    clip_.clip("rate").gotoAndStop(emptyFrame + good_);
    scope_.after(priceLength, [this] { armCounter(); });
}

void Till::armCounter() {
    clip_.clip("rate").gotoAndStop(emptyFrame);
    offer(counter(), style_.atCounter, &Till::takeFromCounter);
}

void Till::takeFromCounter() {
    takeFrom(counter(), &Till::takeFromCounter);
    counter().setButtonMode(false);
    counter().gotoAndStop(emptyFrame);
    carry(style_.atBag, &Till::testBag);
}

void Till::testBag() {
    // A release away from the bag returns here as well, and the good stays on the pointer.
    if (!bag().touches(carried())) {
        return;
    }
    root_.playSound(Sound::starMc);
    root_.dreemfun();
    putDown(&Till::testBag);
    bag().child<Clip>("star").gotoAndPlay(2);
    goodIn(bag(), good_).show();
    if (good_ == goodCount) {
        // Called last, when the drag and its listeners are gone, as the owner may then move the
        // clip off this half.
        onPacked_();
    } else {
        scope_.after(pauseBetweenGoods, [this] { armCart(); });
    }
}

// Listens for both press and over, so moving onto the source is enough to take the good. The same
// step has to be passed to takeFrom, which removes the listeners by it.
void Till::offer(Node& source, const HandPose& pose, Step take) {
    showHand(pose);
    source.makeButton();
    scope_.listen(source, events::press, this, take);
    scope_.listen(source, events::over, this, take);
}

void Till::takeFrom(Node& source, Step take) {
    root_.clickSound();
    scope_.unlisten(source, events::press, this, take);
    scope_.unlisten(source, events::over, this, take);
}

void Till::carry(const HandPose& pose, Step test) {
    showHand(pose);
    Clip& good = carried();
    good.gotoAndStop(good_);
    good.show();
    good.bringToFront();
    scope_.startDrag(good);
    scope_.listen(good, events::move, this, test);
    scope_.listen(good, events::release, this, test);
}

// Needs the test that carry was given; with another one the old listeners would stay on and join
// those of the next leg.
void Till::putDown(Step test) {
    clip_.child("hand_mc").hide();
    carried().hide();
    scope_.stopDrag();
    scope_.unlisten(carried(), events::move, this, test);
    scope_.unlisten(carried(), events::release, this, test);
}

void Till::showHand(const HandPose& pose) {
    Node& hand = clip_.child("hand_mc");
    hand.setPosition(pose.position);
    hand.setRotation(pose.rotation);
    hand.show();
}

}  // namespace whisk
