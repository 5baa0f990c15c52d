/*
 * Builds the long-lived services in two steps and wires them together. The constructor makes what
 * concerns texts; start() makes the rest in an order that matters, since startGate() needs the
 * promotion, startAds() the gate and startRating() the ad wrapper. Two listeners finish the work
 * later: consent starts the push service, and the first activation creates the sound player, so
 * soundPlayer stays null until then.
 */
#include "shell/services.h"

#include "ads/ad_break.h"
#include "ads/ad_mob_as_v3.h"
#include "ads/network_info_state.h"
#include "nimbrel/nimbrel.h"
#include "platform/device.h"
#include "platform/system.h"
#include "privacy/boot_up.h"
#include "privacy/n_push_notification.h"
#include "runtime/log.h"
#include "runtime/stage.h"
#include "services/leave_ui.h"
#include "services/localization/captions.h"
#include "services/localization/string_tables.h"
#include "services/rating/rate_box_example.h"
#include "services/rating/rate_us_btn.h"
#include "services/sound/sound_play_control.h"
#include "shell/cross_promotion.h"
#include "shell/game_root.h"

namespace whisk {

Services::Services(GameRoot& root)
    : stringTables(SharedStringTables::init(root.device())),
      LOC(std::make_unique<LocalizationGAMETITLE>(root.device())),
      captions(std::make_unique<Captions>(root.stage(), *LOC)),
      root_(root),
      scope_(root.stage()) {}

// Defaulted here because unique_ptr needs the complete types, which the header only
// forward-declares.
Services::~Services() = default;

void Services::start() {
    // leaveui is made last in start(), so this callback must not run before then.
    promotion = std::make_unique<CrossPromotion>(root_, [this] { return leaveui->resumeOn(); });
    startGate();
    startAds();
    scope_.listen(*bootUp, BootUp::CONSENT_ACQUIRE, this, &Services::startFirebase);
    startRating();
    scope_.listen(root_.stage(), events::activate, this, &Services::onActivateBootUp);
    leaveui = std::make_unique<LeaveUi>(root_);
}

void Services::startGate() {
    GateFollowers followers;
    promotion->follow(followers);
    // adMob is still null at this point. The factory dereferences it when called, which must
    // therefore come after startAds().
    followers.makeNetworkWatcher = [this] {
        return std::make_unique<NetworkInfoState>(root_.stage(), root_.device().reachability, *adMob,
                                                  [] { NimBrel::instance().hndNewWork(); });
    };
    bootUp = BootUp::init(root_, std::move(followers));
    root_.display().addChild(bootUp);
    scope_.bind("privacyTxtMc_585", [this](Clip& host) { bootUp->addConfigBtn(host); });
}

void Services::startAds() {
    const ServiceSettings& settings = root_.device().settings;
    const AdOptions options{
        .android = settings.androidUnits, .ios = settings.iosUnits, .rewardOverwriteByInterstitial = true};
    adMob = std::make_unique<AdMobAsV3>(root_, *bootUp, options);
    adBreak = std::make_unique<AdBreak>(root_, *adMob);
}

void Services::startFirebase() {
    log::debug("startFirebase consent acquired");
    // One consent is enough: a second event would otherwise make a new push object and ask for
    // authorisation again.
    scope_.unlisten(*bootUp, BootUp::CONSENT_ACQUIRE, this, &Services::startFirebase);
    push_ = std::make_unique<NPushNotification>(root_);
    push_->askAuthorisation();
}

void Services::startRating() {
    if (adMob->isSupported()) {
        RateBoxOptions options;
        if (root_.device().system.info().manufacturer.find("Android") != std::string::npos) {
            log::debug("[rating] android enabled");
        } else {
            options.appId = "";
        }
        rateBox = std::make_unique<RateBoxExample>(root_, options);
    }
    // Bound even where rateBox is null, so the button class has to accept a null pointer.
    scope_.bind(RateUsBtn::symbol,
                [this](Clip& button) { button.attach<RateUsBtn>(root_.stage(), button, rateBox.get()); });
}

bool Services::consentAcquired() const {
    return bootUp->isInit();
}

bool Services::playerPresent() const {
    // Dereferences leaveui, so it may be asked only after start().
    return !leaveui->resumeOn() && !leaveui->backgroundMode();
}

void Services::onActivateBootUp() {
    log::debug("onActivateBootUp");
    // Later activations must not build the player anew.
    scope_.unlisten(root_.stage(), events::activate, this, &Services::onActivateBootUp);
    soundPlayer = SoundPlayControl::init(root_.device().audio, root_.device().files);
    soundPlayer->setMusic(musicIdentifiers);
    soundPlayer->setSound(soundIdentifiers);
}

}  // namespace whisk
