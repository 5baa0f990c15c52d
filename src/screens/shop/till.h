// The checkout's first half: seven goods are carried, one at a time, from the cart to the counter and on into
// the bag. A good is put down the moment it touches its target, and nowhere else.
#pragma once

#include "runtime/clip.h"
#include "runtime/scope.h"
#include "screens/shop/shop_copies.h"

namespace whisk {

class GameRoot;

class Till {
public:
    /// Starts at once, on the children that `clip` shows now. `onPacked` follows the last drop into the bag.
    Till(GameRoot& root, Scope& scope, Clip& clip, const TillStyle& style, Callback onPacked);

private:
    using Step = void (Till::*)();

    void armCart();
    void takeFromCart();
    void testCounter();
    void armCounter();
    void takeFromCounter();
    void testBag();

    void offer(Node& source, const HandPose& pose, Step take);
    void takeFrom(Node& source, Step take);
    void carry(const HandPose& pose, Step test);
    void putDown(Step test);
    void showHand(const HandPose& pose);
    Node& cart() const { return clip_.child(style_.cart); }
    Clip& counter() const { return clip_.clip("objjk"); }
    Node& bag() const { return clip_.child("bucket1"); }
    Clip& carried() const { return clip_.clip("obj"); }

    GameRoot& root_;
    Scope& scope_;
    Clip& clip_;
    const TillStyle& style_;
    Callback onPacked_;
    int good_ = 0;  ///< the one on its way, from 1
};

}  // namespace whisk
