/*
 * Sets up the title's music, rating button and play button, and leaves through an ad break. A
 * press runs playFun(), which asks for an interstitial; its callback playHd() starts the fade and
 * jumps to the carousel. Counters and flags on the root outlive the screen and tell one visit from
 * another.
 */
#include "shell/title_screen.h"

#include "ads/ad_break.h"
#include "services/rating/rate_box_example.h"
#include "shell/game_root.h"
#include "shell/services.h"

namespace whisk {
namespace {

void pulse(Scope& scope, Node& button) {
    constexpr double depth = 0.1;
    // From a scale of 1 the button swings to 0.9 and back.
    scope.tween(button, {.scaleX = button.scale().x - depth,
                         .scaleY = button.scale().y - depth,
                         .ease = Ease::inOut,
                         .repeat = Tween::forever,
                         .yoyo = true,
                         .repeatDelay = 0.2});
}

}  // namespace

TitleScreen::TitleScreen(GameRoot& root) : Screen(root) {
    open("playpage");
    ++root_.countPlay;
    if (const auto& rateBox = root_.services().rateBox) {
        offerRating(*rateBox);
    }
    root_.levNum = 1;
    // onevar stays false while muted, so the first visit with the sound on starts the tune.
    if (!root_.muteVar && !root_.onevar) {
        root_.onevar = true;
        root_.changeMusic(cues::menus);
    }
    pulse(scope_, playButton());
    scope_.after(0, [this] { delayy(); });
    root_.moreBtn().show();
}

void TitleScreen::delayy() {
    playButton().makeButton();
    scope_.listen(playButton(), events::click, this, &TitleScreen::playFun);
}

void TitleScreen::offerRating(RateBoxExample& rateBox) {
    const bool rated = rateBox.didRateCurrentVersion();
    if (rateBox.areRatingConditionsMet() && !rated) {
        rateBox.showRatingDialog();
    }
    rateBox.incrementEventCounter();
    // A countPlay of 1 hides the button, whatever the rate box says.
    const bool offered = root_.countPlay > 1 && !rated && !rateBox.isRatingControllerLimitReached();
    view().child("rateus_btn").setVisible(offered);
}

void TitleScreen::playFun() {
    root_.playSound(Sound::starMc);
    // Owned by the scope, so that playHd() is not called on a screen that is gone.
    scope_.own(root_.services().adBreak->interstitial([this] { playHd(); }));
}

void TitleScreen::playHd() {
    root_.playSound(Sound::starMc);
    root_.playFade();
    // The jump destroys this screen, so it waits until the ad's callback has returned.
    scope_.after(0, [this] { root_.jumpTo(Label::levelpage); });
}

}  // namespace whisk
