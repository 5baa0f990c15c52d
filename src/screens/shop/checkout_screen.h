// The second screen of every recipe: the goods go over the counter into the bag, and at home ten things are
// put away. The two halves are the two frames of the checkout clip.
#pragma once

#include <optional>

#include "screens/shop/pantry.h"
#include "screens/shop/till.h"
#include "shell/screen.h"

namespace whisk {

class CheckoutScreen : public Screen {
public:
    CheckoutScreen(GameRoot& root, const CheckoutCopy& copy);

private:
    void goHome();
    void finish();
    void leave();

    const CheckoutCopy& copy_;
    Clip& mcc_;
    Till till_;
    std::optional<Pantry> pantry_;
};

ScreenArtwork artworkOf(const CheckoutCopy& copy);

}  // namespace whisk
