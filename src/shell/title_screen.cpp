#include "shell/title_screen.h"

#include "ads/ad_break.h"
#include "services/rating/rate_box_example.h"
#include "shell/game_root.h"
#include "shell/services.h"

namespace whisk {

TitleScreen::TitleScreen(GameRoot& root) : Screen(root) {
    Node& playButton = open("playpage").child("play_btn");
    ++root_.countPlay;
    if (const auto& rateBox = root_.services().rateBox) {
        offerRating(*rateBox);
    }
    root_.levNum = 1;
    if (!root_.muteVar && !root_.onevar) {
        root_.onevar = true;
        root_.changeMusic(Music::bgSound, 1000, 1);
    }

    constexpr double pulse = 0.1;
    scope_.tween(playButton, {.scaleX = playButton.scale().x - pulse,
                              .scaleY = playButton.scale().y - pulse,
                              .ease = Ease::inOut,
                              .repeat = Tween::forever,
                              .yoyo = true,
                              .repeatDelay = 0.2});
    playButton.makeButton();
    scope_.after(
        0, [this, &playButton] { scope_.listen(playButton, events::click, this, &TitleScreen::playFun); });
    root_.moreBtn().show();
}

void TitleScreen::offerRating(RateBoxExample& rateBox) {
    const bool rated = rateBox.didRateCurrentVersion();
    if (rateBox.areRatingConditionsMet() && !rated) {
        rateBox.showRatingDialog();
    }
    rateBox.incrementEventCounter();
    const bool offered = root_.countPlay > 1 && !rated && !rateBox.isRatingControllerLimitReached();
    view().child("rateus_btn").setVisible(offered);
}

void TitleScreen::playFun() {
    root_.playSound(Sound::starMc);
    root_.prepareNextScreen();
    scope_.own(root_.services().adBreak->interstitial([this] { playHd(); }));
}

void TitleScreen::playHd() {
    root_.playSound(Sound::starMc);
    root_.playFade();
    scope_.after(0, [this] { root_.jumpTo(Label::levelpage); });
}

}  // namespace whisk
