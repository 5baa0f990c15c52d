/*
 * Two clocks decide when this screen ends. One starts at entry and sets interstitialSkip_ after
 * five seconds; the other counts ticks in progressing() and stands still until consent is there.
 * Once the bar is full, a poll replaces progressing(), and doLoadGame() leaves for the title as
 * soon as the time is over and the player is present.
 */
#include "shell/startup_screen.h"

#include "nimbrel/nimbrel.h"
#include "runtime/stage.h"
#include "runtime/text/text_field.h"
#include "services/localization/localization.h"
#include "shell/cross_promotion.h"
#include "shell/game_root.h"
#include "shell/services.h"

namespace whisk {
namespace {

/// Seconds: both the length of the bar and the least time on this screen.
constexpr int delaycount = 5;
constexpr int totalFrameToLoad = Stage::frameRate * delaycount;
constexpr Milliseconds holdPeriod = 100;
// 50 ticks of 100 ms make 5 seconds.
constexpr int holdLength = 50;
constexpr Milliseconds pollPeriod = 1000;

constexpr int loadingFrame = 1;
constexpr int waitingFrame = 2;

}  // namespace

// The base is built first, so open() can already be called to initialise bar_.
StartupScreen::StartupScreen(GameRoot& root) : Screen(root), bar_(open("startup").clip("bar_content")) {
    root_.preloaderActive = true;
    timerPreloaderFirebase_ = scope_.every(holdPeriod, [this] { firebaseTimer(); });
    progress_ = scope_.onTick([this] { progressing(); });
    scope_.after(delaycount * 1000, [this] { startGamePreloader(); });

    // The gate brings the bar's frame back, with new children, and writes its texts.
    bar_.setFrameScript(loadingFrame, [this] { fillBar(0); });
    bar_.gotoAndStop(waitingFrame);
    root_.LOC().locText(bar_.child<TextField>("wait2"), IDS_TR_PLEASE_WAIT, {.maxLine = 1});
}

void StartupScreen::firebaseTimer() {
    // True for ticks 1 to 49, false on the 50th, which also ends the timer.
    root_.preloaderActive = ++holdTicks_ < holdLength;
    if (holdTicks_ == holdLength) {
        timerPreloaderFirebase_.cancel();
    }
}

void StartupScreen::progressing() {
    if (!root_.services().consentAcquired()) {
        return;
    }
    root_.services().promotion->client().initByEvent();
    ++frameLoaded_;
    // Integer division rounds down, so 100% appears only on the last tick.
    bar_.child<TextField>("Loader_txt").setText(std::to_string(frameLoaded_ * 100 / totalFrameToLoad) + "%");
    fillBar(double(frameLoaded_) / totalFrameToLoad);
    if (frameLoaded_ == totalFrameToLoad) {
        progress_.cancel();
        scope_.every(pollPeriod, [this] { doLoadGame(); });
    }
}

void StartupScreen::fillBar(double percentage) {
    bar_.child("loadbar.bar").setScale({percentage, 1});
}

void StartupScreen::doLoadGame() {
    // While the player is away nothing changes, and the next poll asks again.
    if (interstitialSkip_ && root_.services().playerPresent()) {
        root_.preloaderActive = false;
        root_.jumpTo(Label::playpage);
    }
}

}  // namespace whisk
