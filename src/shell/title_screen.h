// The title: starts the menu music, locks all cards but the first, and leads on through an interstitial.
#pragma once

#include "shell/screen.h"

namespace whisk {

class RateBoxExample;

class TitleScreen : public Screen {
public:
    explicit TitleScreen(GameRoot& root);

private:
    Node& playButton() const { return view().child("play_btn"); }
    /// Arms the play button.
    void delayy();
    void offerRating(RateBoxExample& rateBox);
    void playFun();
    /// The interstitial is over, or none came.
    void playHd();
};

}  // namespace whisk
