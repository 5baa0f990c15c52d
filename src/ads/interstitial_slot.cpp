/*
 * Loads and shows the interstitial, counts its use against a limit and reports the outcome through
 * events. A load is a plain preload, a counted load, or a timed one that polls until the ad is
 * there and then shows it. A show either goes ahead at once or runs the loading overlay first and
 * tests the gate when that is full. The network's callbacks drive the curtain and announce the
 * opening and closing, and a dismissal starts the next preload where preloading is on.
 */
#include "ads/interstitial_slot.h"

#include <stdexcept>

#include "ads/ad_log.h"
#include "ads/banner_ads.h"
#include "runtime/stage.h"
#include "services/game_host.h"

namespace whisk {
namespace {

constexpr int overlayTicks = 3 * Stage::frameRate;
// A timed load looks for its ad at this period, or waits once where the ad is there already.
constexpr Milliseconds waitPeriod = 1000;
constexpr Milliseconds waitWhenReady = 3000;

void logRefusal() {
    adLog("interstitial not ready or loadinterstitial was set autodisplay to true");
}

}  // namespace

InterstitialSlot::InterstitialSlot(AdContext& context, BannerAds& banner, std::string unit, bool preload)
    : context_(context),
      banner_(banner),
      unit_(std::move(unit)),
      preload_(preload),
      curtain_(context.stage()),
      scope_(context.stage()) {}

void InterstitialSlot::create() {
    if (!context_.supports(AdKind::interstitial)) {
        return;
    }
    curtain_.preload();
    slot_ = context_.network->createSlot(AdKind::interstitial, unit_,
                                         {.loaded = [] { adLog("Interstitial Received"); },
                                          .showFailed = [this](int code) { onFailedReceiveAd(code); },
                                          .shown = [this] { onScreenPresented(); },
                                          .dismissed = [this] { onScreenDismissed(); }});
    if (preload_) {
        adLog("preloading interstitial");
        loadInterstitialAd(Load::preload);
    }
}

void InterstitialSlot::loadInterstitialAd(Load mode, int maxDelaySecond) {
    // While ads are off the call ends with a log line alone; the refusals below it answer with
    // FAILED_LOAD.
    if (!context_.showAds) {
        adLog("show ads false");
    } else if (!context_.supports(AdKind::interstitial)) {
        adLog("Interstitials Ad not supported");
        context_.send(AdEvents::FAILED_LOAD);
    } else if (interstialShowedUp >= interstialShowedUpMax) {
        adLog("reached Maximum Interstitial Limit");
        context_.send(AdEvents::FAILED_LOAD);
    } else if (mode == Load::preload) {
        preload();
    } else if (mode == Load::timed) {
        loadTimed(maxDelaySecond);
    } else {
        loadAndCount();
    }
}

bool InterstitialSlot::isInterstitialReady() const {
    if (!context_.showAds) {
        return false;
    }
    const bool ready = slot_ && slot_->isLoaded();
    adLog("{}", ready ? "pending interstitial ready!" : "pending interstitial not ready!");
    return ready;
}

void InterstitialSlot::preload() {
    if (isInterstitialReady()) {
        adLog("preloading ad load interstitial already ready");
        return;
    }
    try {
        context_.startLoad(slot());
        adLog("preloading ad load interstitial");
    } catch (const std::runtime_error& error) {
        adLog("error preloading ad load interstitial , error : {}", error.what());
        context_.send(AdEvents::FAILED_LOAD);
    }
}

void InterstitialSlot::loadTimed(int maxDelaySecond) {
    const bool ready = isInterstitialReady();
    if (ready) {
        adLog("interstitial ready");
        // The ad is there already, so one tick after 3000 ms is enough. If the ad can no longer be
        // shown by then, that tick ends the wait as a refusal, unless the game is in the
        // background.
        waitTicksLeft_ = 1;
    } else {
        try {
            context_.startLoad(slot());
        } catch (const std::runtime_error& error) {
            adLog("error to load interstitial, error : {}", error.what());
            // A wait left by an earlier timed load would otherwise go on polling after this
            // refusal.
            context_.stopWaitTimer();
            context_.send(AdEvents::FAILED_LOAD);
            return;
        }
        adLog("load interstitial");
        // With a maximum of 5 the ad is looked for at 1000, 2000 and so on to 5000 ms, and the
        // fifth miss ends the wait. Zero or less sets no limit, so the polling goes on until an ad
        // comes or something else stops the timer.
        waitTicksLeft_ = maxDelaySecond > 0 ? std::optional(maxDelaySecond) : std::nullopt;
    }
    context_.startWaitTimer(ready ? waitWhenReady : waitPeriod,
                            [this] { timerHandlerEndShowInterstitial(); });
}

void InterstitialSlot::loadAndCount() {
    try {
        context_.startLoad(slot());
        // Reached only if the load has started, since startLoad throws otherwise. showAndCount
        // raises the same counter for a show.
        ++interstialShowedUp;
    } catch (const std::runtime_error&) {
        context_.send(AdEvents::FAILED_LOAD);
    }
}

void InterstitialSlot::timerHandlerEndShowInterstitial() {
    // slot_ is set here: the timer starts only after startLoad, which throws without a slot, or
    // after isInterstitialReady has found a loaded one.
    if (slot_->isLoaded() && context_.showAds) {
        context_.stopWaitTimer();
        // The gate in there is stricter than the test above, because it also wants more than 7000
        // ms since the last activation. A loaded ad can therefore still end in FAILED_LOAD.
        showInterstitialAd(false);
        adLog("timer interstitial stopped");
    } else if (!context_.showAds && context_.deactivateMode) {
        // A tick in the background is not charged to waitTicksLeft_, so the player's absence does
        // not use up the wait.
        adLog("timer is extended");
    } else {
        adLog("timer interstitial not ready");
        if (waitTicksLeft_ && --*waitTicksLeft_ == 0) {
            timerHandlerEndShowInterstitialStopped();
        }
    }
}

void InterstitialSlot::timerHandlerEndShowInterstitialStopped() {
    // Stopped before the events go out, so that a listener may start a new wait and keep it.
    context_.stopWaitTimer();
    context_.endWaitWithoutAd();
    adLog("Timer interstitial ended");
}

void InterstitialSlot::showInterstitialAd(bool displayLoadMc) {
    if (!context_.showAds) {
        return;
    }
    if (!context_.supports(AdKind::interstitial)) {
        adLog("Interstitials not supported");
        context_.send(AdEvents::FAILED_LOAD);
        return;
    }
    adLog("pending interstitial showed!");
    // This precedes the gate, so the banner goes even if the interstitial is then refused.
    banner_.destroyAd();
    if (displayLoadMc) {
        curtain_.openOverlay();
        // A second request starts the overlay again from zero, and the old step is dropped so that
        // two steps never count the same frames.
        frameLoaded_ = 0;
        overlayStep_.cancel();
        overlayStep_ = scope_.onTick([this] { showLoadingCallBack(); });
    } else if (mayShow()) {
        showAndCount();
    } else {
        logRefusal();
        context_.send(AdEvents::FAILED_LOAD);
    }
}

bool InterstitialSlot::mayShow() const {
    return context_.mayShow(slot(), AdContext::ACTIVATE_TIME_DELAY);
}

void InterstitialSlot::showAndCount() {
    // Callers test mayShow first, which also guarantees that slot_ is set. The count rises before
    // the show, so it stands even if show throws.
    ++interstialShowedUp;
    slot_->show();
}

void InterstitialSlot::showLoadingCallBack() {
    // The count stands still in the background. If the overlay took 180 ticks, 45 counted ones
    // would put the bar at 0.25 however long the player was away.
    if (!context_.deactivateMode) {
        ++frameLoaded_;
    }
    const double percentage = static_cast<double>(frameLoaded_) / overlayTicks;
    curtain_.setProgress(percentage);
    adLog("percentage : {}", percentage);
    if (frameLoaded_ == overlayTicks) {
        // Cancelled before the wait is settled, because a refusal sends events whose listener may
        // open another overlay, and that one's step must survive.
        overlayStep_.cancel();
        endOverlayWait();
    }
}

void InterstitialSlot::endOverlayWait() {
    // The gate is tested now and not when the overlay opened, so an ad that finished loading
    // meanwhile can be shown, and an activation meanwhile can still refuse it.
    if (!mayShow()) {
        refuseAfterOverlay();
        return;
    }
    adLog("show interstitial now");
    context_.host.preloaderActive = true;
    try {
        showAndCount();
    } catch (const std::runtime_error&) {
        adLog("showLoadingCallBack error");
        refuseAfterOverlay();
    }
}

void InterstitialSlot::refuseAfterOverlay() {
    logRefusal();
    // First, so that a listener may open the next overlay.
    curtain_.liftAfterRefusal();
    context_.endWaitWithoutAd();
}

void InterstitialSlot::onScreenPresented() {
    adLog("Interstitial Opened");
    context_.send(AdEvents::SCREEN_PRESENTED);
    curtain_.blackOut();
}

void InterstitialSlot::onFailedReceiveAd(int code) {
    adLog("ERROR receiving Interstitial Ad, error code: '{}'", code);
    // Cleared ahead of the event, so that an overlay opened by a listener is not removed again.
    curtain_.clear();
    context_.send(AdEvents::FAILED_LOAD);
}

void InterstitialSlot::onScreenDismissed() {
    adLog("Interstitial Closed.");
    // The fades are scheduled before the event goes out. A listener that opens a new overlay
    // cancels them through clear; in the other order they would be scheduled against the new
    // overlay.
    curtain_.liftAfterAd();
    context_.send(AdEvents::SCREEN_DISMISSED);
    if (preload_) {
        // The dismissal may come before the activation that ends the ad's time in front.
        context_.showAds = true;
        adLog("preloading next interstitial");
        // Comes after SCREEN_DISMISSED, so listeners have dealt with the closing before the next
        // load can report a failure.
        loadInterstitialAd(Load::preload);
    }
}

}  // namespace whisk
