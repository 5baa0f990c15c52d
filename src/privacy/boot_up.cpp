/*
 * Runs the start-up chain as a series of callbacks, each step started by the end of the one
 * before. The first tick builds the privacy popup; its closing, or an int_agree that is already
 * set, creates the ad consent object; the end of that stage leads to the advertising identifier,
 * and the identifier's arrival to the final step, which settles the results and sends the event.
 * The answers live in the popup's variables, which most getters look up by name at each call,
 * while the identifiers and iba_ are copied once. A step can finish inside the call that starts
 * it, so listeners are attached first.
 */
#include "privacy/boot_up.h"

#include "platform/application_services.h"
#include "platform/device.h"
#include "privacy/btn_config.h"
#include "privacy/consent_log.h"
#include "privacy/privacy_policy.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/stage.h"
#include "runtime/text/text_field.h"
#include "services/game_host.h"
#include "services/localization/localization.h"
#include "services/localization/text_keys.h"
#include "services/masked.h"

namespace whisk {

namespace {

// Until initRoot() has built the policy, each name reads as an unset value, so the getters can be
// called early.
script::Value variable(std::string_view name) {
    return PrivacyPolicy::exists() ? PrivacyPolicy::INS().getGlobalValue(name) : script::Value();
}

bool isOn(std::string_view name) {
    return script::truthOf(variable(name));
}

// Asks for the number 1 itself, a narrower test than isOn(): a 2 fails here.
bool holdsOne(std::string_view name) {
    return variable(name) == script::Value(1.0);
}

// Keeps an unset variable apart from one with a text; shown() makes no such difference and serves
// the log.
std::optional<std::string> textVariable(std::string_view name) {
    const script::Value value = variable(name);
    return script::isSet(value) ? std::optional(script::textOf(value)) : std::nullopt;
}

std::string shown(std::string_view name) {
    return script::textOf(variable(name));
}

}  // namespace

std::shared_ptr<BootUp> BootUp::init(GameHost& host, GateFollowers followers) {
    // A second call's host and followers are ignored: the first gate keeps its own.
    if (exists()) {
        log::debug("BootUp instance already created");
        return std::static_pointer_cast<BootUp>(instance().shared_from_this());
    }
    log::debug("BootUp class");
    return std::shared_ptr<BootUp>(new BootUp(host, std::move(followers)));
}

BootUp::BootUp(GameHost& host, GateFollowers followers)
    : host_(host), followers_(std::move(followers)), scope_(host.stage()) {
    // The chain waits for a tick, which leaves the caller time to add the gate and listen to it.
    firstTick_ = scope_.onTick([this] { initRoot(); });
    if (ApplicationServices* services = host_.device().applicationServices) {
        services->useSharedDefaults();
    }
}

BootUp::~BootUp() = default;

void BootUp::initRoot() {
    log_trace("initRoot");
    firstTick_.cancel();
    if (followers_.setUpAppGroup) {
        followers_.setUpAppGroup();
    }

    privacyPolicy_ = std::make_shared<PrivacyPolicy>(host_.stage(), host_.device());
    PrivacyPolicy& privacy = *privacyPolicy_;
    // The handlers are set before privacy.init(), so that a call made during it is not lost.
    privacy.severStringLoaded = [this] { hndSeverStringLoaded(); };
    privacy.allFormsClosedFun = [this] { hndFormsClosed(); };
    privacy.waitingForForms = [] { return !AdvertConsent::exists(); };
    privacy.btnConfigMagnetCorner = true;
    privacy.popupSize = 1.19;
    privacy.btnConfigSize = 0.75;
    privacy.btnConfigBorder = -12;
    privacy.init(host_.display(), STAGE_WIDTH, STAGE_HEIGHT);
    privacy.show_EUbar = false;

    // startApp() compares str_os, so it is written before the branch below can start the chain
    // that leads there.
    privacy.setGlobalValue("str_os", PlatformPrivacy(host_.device().system).platformOS());
    // The test is for being set, not for being 1: a stored answer of either kind goes past the
    // popup.
    if (script::isSet(variable("int_agree"))) {
        hndFormsClosed();
    }
}

void BootUp::hndSeverStringLoaded() {
    // Once the forms are closed no popup follows, and nothing would bring the bar back.
    if (Clip* bar = host_.bar_content(); bar != nullptr && !AdvertConsent::exists()) {
        bar->hide();
    }
}

void BootUp::hndFormsClosed() {
    const Device& device = host_.device();
    logTcfKeysBefore(device.applicationServices);
    // Must precede init(): without the form, COMPLETED arrives while init() is still running and
    // advertConsent_ is still empty. The later steps use AdvertConsent::instance(), which does not
    // depend on that member.
    scope_.listen(AdvertConsent::dispatcher(), AdvertConsent::COMPLETED, this, &BootUp::requestIDFA);
    advertConsent_ = AdvertConsent::init(host_.stage(), device.consentForm, device.applicationServices);

    if (!holdsOne("int_fundingchoice")) {
        log_trace("No FundingChoices we use the old method to gather consent");
        requestIDFA();
        return;
    }
    log_trace("Will request consent from funding choice");
    log_trace("skip_fundingchoice : " + shown("int_skip_fundingchoice"));
    host_.preloaderActive = true;
    // The built-in script sets both int_fundingchoice and int_skip_fundingchoice to 1, so it
    // passes the test above, takes this branch and goes on without a form.
    if (isSkipFundingChoice()) {
        log_trace("skip_fundingchoice");
        requestIDFA();
    } else {
        advertConsent_->loadConsent();
    }
}

void BootUp::requestIDFA() {
    // Both the direct calls in hndFormsClosed() and COMPLETED lead here, and COMPLETED can come
    // first. The flag lets only one of them through.
    if (requestedIDFA_) {
        log_trace("ALREADY REQUESTED IFDA, WAIT MORE");
        return;
    }
    requestedIDFA_ = true;
    // Later form cycles end in COMPLETED too and must not reach the start-up again.
    scope_.unlisten(AdvertConsent::dispatcher(), AdvertConsent::COMPLETED, this, &BootUp::requestIDFA);
    log_trace("requestIDFA from BootUp");
    scope_.listen(AdId::dispatcher(), AdId::IDFA_RECEIVED, this, &BootUp::startApp);
    // startApp() reads adId_, so the member is filled before the load that leads to the event.
    adId_ = AdId::init(host_.stage(), host_.device().advertisingId);
    adId_->loadIDFA();
}

void BootUp::startApp() {
    log_trace("startApp() called");
    scope_.unlisten(AdId::dispatcher(), AdId::IDFA_RECEIVED, this, &BootUp::startApp);
    settleIdentifiers();
    // This can lower int_iba to 0, so it comes before the report to the server.
    settleInterestBasedAds();
    showLoadingBar();
    privacyPolicy_->makeCallbackToServer();
    logGateBanner();

    // An unset str_os also differs from "IOS", so the scan runs then too; unset lists reach it as
    // empty texts.
    if (os() != "IOS" && followers_.scanInstalledGames) {
        followers_.scanInstalledGames(textVariable("str_app_ids").value_or(""),
                                      textVariable("str_keys").value_or(""));
    }
    // Made before the event, so that its listeners find networkState() filled; without a factory
    // it stays null.
    if (followers_.makeNetworkWatcher) {
        networkState_ = followers_.makeNetworkWatcher();
    }
    dispatchEvent(CONSENT_ACQUIRE);
    isInit_ = true;

    log_trace(" +++[CONSENT_ACQUIRE]:!!!!");
    logGateBanner();
    logConsentVariables();
    logTcfKeysAfter(host_.device().applicationServices);
}

void BootUp::settleIdentifiers() {
    ApplicationServices* services = host_.device().applicationServices;
    advertiserId_ = adId_->id();
    trackingId_ = services != nullptr ? std::optional(services->uniqueId()) : std::nullopt;
    AdvertConsent::instance().setTrackingId(trackingId_);

    log_trace("Application unique id : " + masked(trackingId_));
    log_trace("Device OS : " + shown("str_os"));
    logGateBanner();
    log_trace("Advertiser Id : " + masked(advertiserId_));
    log_trace("Unique Id / Tracking Id : " + masked(trackingId_));
    log_trace("unique_id from consent.php : " + shown("int_unique_id_analytics_allowed"));
}

void BootUp::settleInterestBasedAds() {
    // A true answer restricts: it writes 0 over int_iba whatever the player chose, while false
    // leaves that choice alone.
    const bool limited = adId_->trackingEnabled();
    if (limited) {
        privacyPolicy_->setGlobalValue("int_iba", 0.0);
    }
    log_trace(fmt::format("Tracking Enabled : {} get int_iba value : {}", limited, shown("int_iba")));
    log_trace("After int_iba value : " + shown("int_iba"));
    // Read after the override above, and kept: a later change of int_iba does not reach isIBA().
    // An unset variable counts as no.
    iba_ = holdsOne("int_iba");

    // Without the ad network's form, the popup's one answer stands for all the publisher purposes.
    AdvertConsent& rights = AdvertConsent::instance();
    if (!isFundingChoice() && rights.ageToConsent() && rights.gdprSupported()) {
        const bool allowed = isOn("int_iba");
        log_trace(allowed ? "WE FORCE OLD CONFIG IBA" : "WE FORCE OLD CONFIG NPA");
        // Each character stands for one purpose, so the lone "1" speaks for purpose 1 and the
        // ten-character text below for all ten.
        rights.setPublisherConsent(allowed ? "1" : "0");
        rights.setPublisherLegitimateInterest(allowed ? "1111111111" : "0");
    }
}

void BootUp::showLoadingBar() {
    // Brings back the bar that hndSeverStringLoaded() hid; a host may have none.
    Clip* bar = host_.bar_content();
    if (bar == nullptr) {
        return;
    }
    bar->show();
    bar->gotoAndStop(1);
    host_.LOC().lcTxt(bar->child<TextField>("loading"), IDS_TR_LOADING, 1, TextCase::caseUp);
    host_.LOC().lcTxt(bar->child<TextField>("wait"), IDS_TR_PLEASE_WAIT, 1);
}

bool BootUp::isCoppa() const {
    return isOn("int_coppa");
}

bool BootUp::isCoppaEU() const {
    return isOn("int_coppa_eu");
}

bool BootUp::isCoppaWR() const {
    return isOn("int_coppa_wr");
}

bool BootUp::isFundingChoice() const {
    return isOn("int_fundingchoice");
}

bool BootUp::isSkipFundingChoice() const {
    return isOn("int_skip_fundingchoice");
}

bool BootUp::isUniqueIdAnalyticsAllowed() const {
    return isOn("int_unique_id_analytics_allowed");
}

std::string BootUp::getContentRating() const {
    return textVariable("str_content_rating").value_or("");
}

std::optional<std::string> BootUp::approximativeRegion() const {
    return textVariable("str_country");
}

int BootUp::agree() const {
    return script::wholeOf(variable("int_agree"));
}

std::optional<std::string> BootUp::os() const {
    return textVariable("str_os");
}

void BootUp::addConfigBtn(Node& btnT) {
    if (!privacyPolicy_) {
        return;
    }
    const auto button = host_.stage().library().make("BtnConfigMc");
    // The code is attached before the clip is added, because its constructor listens for the
    // arrival on the stage. At that moment btnT needs a parent of its own, which
    // BtnConfig::place() takes as the screen.
    button->attach<BtnConfig>(host_.stage(), *button);
    btnT.addChild(button);
}

void BootUp::log_trace(std::string_view msg) {
    log::debug("[BootUp] {}", msg);
}

}  // namespace whisk
