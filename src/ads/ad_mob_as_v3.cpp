/*
 * Holds the ad network back until consent is known, initialises it, and creates the slots when it
 * reports that it is ready. The constructor either goes straight to initAdmob or listens for the
 * consent event that leads there. From then on the stage's deactivate, exiting and activate events
 * set the flags in the shared context, which the slots consult before they load or show.
 */
#include "ads/ad_mob_as_v3.h"

#include "ads/ad_log.h"
#include "platform/device.h"
#include "platform/system.h"
#include "privacy/boot_up.h"
#include "runtime/stage.h"
#include "services/game_host.h"

namespace whisk {
namespace {

const AdUnits& unitsFor(const Device& device, const AdOptions& options) {
    // A manufacturer text without "iOS" in it, an empty one included, selects the Android units.
    const bool ios = device.system.info().manufacturer.find("iOS") != std::string::npos;
    if (options.testEnabled) {
        return ios ? device.settings.iosTestUnits : device.settings.androidTestUnits;
    }
    return ios ? options.ios : options.android;
}

}  // namespace

// The member order matters: units_ is filled before the slots that take their ids from it, and
// context_ is built before the slots that are handed a reference to it.
AdMobAsV3::AdMobAsV3(GameHost& host, BootUp& gate, const AdOptions& options)
    : gate_(gate),
      units_(unitsFor(host.device(), options)),
      context_(host, gate, *this),
      banner_(context_, units_.banner),
      interstitial_(context_, banner_, units_.interstitial, options.preloadInterstitial),
      reward_(context_, units_.reward,
              options.rewardOverwriteByInterstitial ? AdKind::rewardedInterstitial : AdKind::rewardedVideo),
      rewardedInterstitial_(context_, units_.rewardInterstitial),
      scope_(host.stage()) {
    if (!isSupported()) {
        adLog("AdMob is not supported on this platform.");
        return;
    }
    context_.network->selectAdMob();
    if (gate_.isInit()) {
        initAdmob();
    } else {
        scope_.listen(gate_, BootUp::CONSENT_ACQUIRE, this, &AdMobAsV3::initAdmob);
    }
}

double AdMobAsV3::getScreenInche() const {
    return context_.host.device().system.info().screenInches;
}

bool AdMobAsV3::isTablet() const {
    return context_.host.device().system.info().tablet;
}

AdSlot* AdMobAsV3::rewardedVideoAd() const {
    return reward_.kind() == AdKind::rewardedVideo ? reward_.slot() : nullptr;
}

AdSlot* AdMobAsV3::rewardedInterstitialAd() const {
    return reward_.kind() == AdKind::rewardedInterstitial ? reward_.slot() : rewardedInterstitial_.slot();
}

void AdMobAsV3::initAdmob() {
    adLog("consent acquired with IBA value : {}", gate_.isIBA());
    // Without this, another CONSENT_ACQUIRE would initialise the network and register the stage
    // listeners a second time.
    scope_.unlisten(gate_, BootUp::CONSENT_ACQUIRE, this, &AdMobAsV3::initAdmob);
    adLog("Init AdMob...");
    scope_.own(context_.network->initialise([this] { initialisedHandler(); }));

    Stage& stage = scope_.stage();
    scope_.listen(stage, events::deactivate, this, &AdMobAsV3::onDeactivate);
    scope_.listen(stage, events::exiting, this, &AdMobAsV3::onExiting);
    scope_.listen(stage, events::activate, this, &AdMobAsV3::onActivate);
}

void AdMobAsV3::initialisedHandler() {
    adLog("initialisedHandler() called [interstitial support] : {} id: {}",
          context_.supports(AdKind::interstitial), units_.interstitial);
    interstitial_.create();
    if (reward_.kind() == AdKind::rewardedVideo) {
        reward_.create();
        banner_.create();
        rewardedInterstitial_.create();
    } else {
        // The reward slot is the one rewarded interstitial, so there is no separate slot.
        banner_.create();
        reward_.create();
    }
}

void AdMobAsV3::onDeactivate() {
    adLog("onDeactivate AdMob");
    context_.showAds = false;
    context_.deactivateMode = true;
}

void AdMobAsV3::onExiting() {
    adLog("onExiting AdMob");
    // deactivateMode is left alone. While it is false, a timed interstitial wait goes on counting
    // down; only a deactivation extends it.
    context_.showAds = false;
}

void AdMobAsV3::onActivate() {
    adLog("onActivate AdMob");
    // The time and the flags are set before any event goes out, so a listener that asks for an ad
    // at once finds ads allowed, though an interstitial must still wait out the delay counted from
    // this moment.
    context_.timerLastActivate = scope_.stage().now();
    context_.showAds = true;
    context_.deactivateMode = false;
    if (context_.waitTimerRunning()) {
        // The timer is shared, so an activation also calls off a banner's delayed destruction.
        // Listeners hear FAILED_LOAD and TIMER_ENDED first, then ACTIVATE_ON.
        context_.stopWaitTimer();
        context_.endWaitWithoutAd();
    }
    dispatchEvent(ACTIVATE_ON);
}

}  // namespace whisk
