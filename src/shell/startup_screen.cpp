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
constexpr int holdLength = 50;
constexpr Milliseconds pollPeriod = 1000;

}  // namespace

StartupScreen::StartupScreen(GameRoot& root) : Screen(root), bar_(open("startup").clip("bar_content")) {
    root_.preloaderActive = true;
    hold_ = scope_.every(holdPeriod, [this] { holdPreloaderActive(); });
    progress_ = scope_.onTick([this] { progressing(); });
    scope_.after(delaycount * 1000, [this] { interstitialSkip_ = true; });

    bar_.child("loadbar.bar").setScale({0, 1});
    // The first frame's fields are made anew each time the bar comes back to it.
    bar_.setFrameScript(1, [this] {
        root_.LOC().locText(bar_.child<TextField>("loading"), IDS_TR_LOADING,
                            {.maxLine = 1, .toCase = TextCase::caseUp});
        root_.LOC().locText(bar_.child<TextField>("wait"), IDS_TR_PLEASE_WAIT, {.maxLine = 1});
    });
    bar_.gotoAndStop(2);
    root_.LOC().locText(bar_.child<TextField>("wait2"), IDS_TR_PLEASE_WAIT, {.maxLine = 1});
}

void StartupScreen::holdPreloaderActive() {
    root_.preloaderActive = ++holdTicks_ < holdLength;
    if (holdTicks_ == holdLength) {
        hold_.cancel();
    }
}

void StartupScreen::progressing() {
    if (!root_.services().consentAcquired()) {
        return;
    }
    root_.services().promotion->client().initByEvent();
    bar_.gotoAndStop(1);
    ++frameLoaded_;
    bar_.child<TextField>("Loader_txt").setText(std::to_string(frameLoaded_ * 100 / totalFrameToLoad) + "%");
    bar_.child("loadbar.bar").setScale({double(frameLoaded_) / totalFrameToLoad, 1});
    if (frameLoaded_ == totalFrameToLoad) {
        progress_.cancel();
        scope_.every(pollPeriod, [this] { doLoadGame(); });
    }
}

void StartupScreen::doLoadGame() {
    if (interstitialSkip_ && root_.services().playerPresent()) {
        root_.preloaderActive = false;
        root_.jumpTo(Label::playpage);
    }
}

}  // namespace whisk
