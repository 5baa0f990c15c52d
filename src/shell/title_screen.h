// The title: starts the menu music, locks all cards but the first, and leads on through an interstitial.
#pragma once

#include "shell/screen.h"

namespace whisk {

class RateBoxExample;

class TitleScreen : public Screen {
public:
    explicit TitleScreen(GameRoot& root);

private:
    void offerRating(RateBoxExample& rateBox);
    void playFun();
    void playHd();
};

}  // namespace whisk
