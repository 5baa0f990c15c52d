// What tells one recipe's shop and checkout from another's. Their pictures and colours are in
// assets/clips/shop/shopping.xml.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/geometry.h"
#include "runtime/task.h"
#include "services/sound/sounds.h"
#include "shell/label.h"

namespace whisk {

struct ShopCopy {
    Label label;
    int recipe;
    Label next;
    double storeY = 418;
    int goodCount = 36;
    Milliseconds endDelay = 1000;  ///< from the star burst to the next button
    std::string_view nextButton = "next_btm";
};

/// Where the checkout's hint hand stands, in the checkout clip's coordinates.
struct HandPose {
    Point position;
    double rotation = 0;
};

/// How the way from the cart to the bag looks and sounds.
struct TillStyle {
    std::string_view cart;  ///< instance name
    HandPose atCart;
    HandPose atCounter;
    HandPose atBag;
    std::optional<Sound> whileCarried;  ///< at every move from the cart to the counter
    Sound onCounter;
};

struct CheckoutCopy {
    Label label;
    std::string_view symbol;
    Label next;
    TillStyle till;
};

/// None for the label of another kind of screen.
const ShopCopy* findShop(Label label);
const CheckoutCopy* findCheckout(Label label);

}  // namespace whisk
