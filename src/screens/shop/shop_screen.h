// The first screen of every recipe: the seven goods of a list are picked from two halves of shelves and fly
// into the cart.
#pragma once

#include <array>
#include <vector>

#include "screens/shop/shaker.h"
#include "screens/shop/shop_copies.h"
#include "shell/screen.h"

namespace whisk {

class ShopScreen : public Screen {
public:
    ShopScreen(GameRoot& root, const ShopCopy& copy);

private:
    static constexpr int entryCount = 7;

    // Goods and list entries count from 1, as their instance names do.
    Node& good(int number) const;
    Node& listEntry(int entry) const;
    Node& inCart(int entry) const;
    Node& cart() const { return store_.child("bucket"); }

    // The intro, each step started by the end of the one before.
    void slideIn();
    void fadeInList();
    void popIn(int entry);
    void armGoods();

    void switchShelves(bool forward);
    void slide(double storeX, Point cartTarget, Callback onComplete = {});

    void pick(int number);
    void buy(Node& picked, int entry);
    void land(Node& flown, int entry);
    void disarmGoods();

    void checkEnd();
    void offerNext();
    void next();

    const ShopCopy& copy_;
    Node& store_;
    Clip& panel_;
    Shaker shaker_{scope_};
    std::array<Point, entryCount> entryScales_;  ///< as the artwork gives them
    std::array<bool, entryCount> bought_{};      ///< from the tap on, landed or not
    int picks_ = 0;
    std::vector<Handle> goodPresses_;
};

ScreenArtwork artworkOf(const ShopCopy& copy);

}  // namespace whisk
