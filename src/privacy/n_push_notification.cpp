#include "privacy/n_push_notification.h"

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/system.h"
#include "privacy/boot_up.h"
#include "runtime/log.h"
#include "services/game_host.h"
#include "services/masked.h"

namespace whisk {

namespace {

template <class... Args>
void logTrace(fmt::format_string<Args...> format, Args&&... args) {
    log::debug("[NPushNotification] {}", fmt::format(format, std::forward<Args>(args)...));
}

const char* nameOf(PushAuthorisation status) {
    constexpr std::array names{"not_determined", "should_explain", "authorised",
                               "denied",         "restricted",     "unknown"};
    return names.at(static_cast<std::size_t>(status));
}

struct NotificationWords {
    const char* banner;
    const char* keyLabel = nullptr;
    const char* payloadLabel = "";
};

/// In the order of PushNotification::Kind.
constexpr std::array<NotificationWords, 4> notificationWords{{
    {.banner = "Notification Received"},
    {.banner = "Notification View"},
    {.banner = "Notification Action", .keyLabel = " identifier="},
    {.banner = "Notification Group View", .keyLabel = " groupKey=", .payloadLabel = "PAYLOAD: "},
}};

}  // namespace

NPushNotification::NPushNotification(GameHost& rootMc)
    : rootMc_(rootMc), service_(rootMc.device().push), scope_(rootMc.stage()) {
    try {
        if (service_ != nullptr) {
            service_->initialiseCore();
        }
    } catch (const std::exception& error) {
        logTrace("{}", error.what());
    }
    if (supported()) {
        logTrace("service push notification set");
        service_->setUp({.provider = "FCM", .showWhileActive = false, .consentRequired = true});
    }
}

void NPushNotification::askAuthorisation() {
    const BootUp& gate = BootUp::instance();
    const bool connected = gate.networkState() != nullptr && gate.networkState()->isConnected();
    logTrace("askAuthorisation : is connected  : {}", connected);
    if (!supported() || !connected) {
        logTrace("Firebase not supported");
        return;
    }
    const bool allowed = AdvertConsent::instance().selectPersonalisedAdsSupported();
    logTrace("startFirebase is init : {}", gate.isInit());
    logTrace("is IBA : {}", gate.isIBA());
    logTrace("AdvertConsent.instance.selectPersonalisedAdsSupported()  : {}", allowed);
    if (!allowed) {
        return;
    }
    scope_.own(service_->onAuthorisationChanged([this](auto status) { authorisationChanged(status); }));
    service_->setUserConsent(true);
    logTrace("root Mc 1 : {}", rootMc_.preloaderActive);
    rootMc_.preloaderActive = true;
    authorisationChanged(service_->authorisationStatus());
}

void NPushNotification::authorisationChanged(PushAuthorisation status) {
    logTrace("Authorization Changed");
    logTrace("push : {}", nameOf(status));
    switch (status) {
        case PushAuthorisation::authorised:
            logTrace("authorized");
            rootMc_.preloaderActive = false;
            scope_.own(
                service_->onNotification([this](const auto& report) { notificationReported(report); }));
            scope_.own(
                service_->onRegistration([this](const auto& report) { registrationReported(report); }));
            service_->registerDevice();
            break;
        case PushAuthorisation::shouldExplain:
        case PushAuthorisation::notDetermined:
            logTrace("not determined");
            logTrace("root Mc 2: {}", rootMc_.preloaderActive);
            rootMc_.preloaderActive = true;
            service_->requestAuthorisation();
            break;
        case PushAuthorisation::denied:
            logTrace("denied");
            rootMc_.preloaderActive = false;
            break;
        case PushAuthorisation::restricted:
        case PushAuthorisation::unknown:
            break;
    }
}

void NPushNotification::registrationReported(const PushRegistration& report) {
    using Kind = PushRegistration::Kind;
    switch (report.kind) {
        case Kind::started:
            logTrace("Registration started");
            logTrace("Device Token : {}", masked(service_->deviceToken()));
            return;
        case Kind::succeeded:
            logTrace("Registration succeeded with ID: {}", masked(report.text));
            break;
        case Kind::changed:
            logTrace("Registration ID has changed: {}", masked(report.text));
            break;
        case Kind::failed:
            logTrace("Registration failed");
            break;
        case Kind::error:
            logTrace("Registration error: {}", report.text);
            break;
    }
    rootMc_.preloaderActive = false;
}

void NPushNotification::notificationReported(const PushNotification& report) {
    const NotificationWords& words = notificationWords.at(static_cast<std::size_t>(report.kind));
    const std::string key = words.keyLabel != nullptr ? words.keyLabel + report.key : "";
    const std::string payload = report.payloads.empty() ? "" : report.payloads.back();
    logTrace("{0:=<50} {1} {0:=<50} : [{2}]{3} state={4} startup={5}", "", words.banner, report.eventType,
             key, report.applicationState, report.startup);
    if (report.kind == PushNotification::Kind::received) {
        openMarketUrl(payload);
    }
    logTrace("{}{}", words.payloadLabel, payload);
    logTrace("{:=<234}", "");
}

void NPushNotification::openMarketUrl(const std::string& payload) {
    const auto fields = nlohmann::json::parse(payload, nullptr, false);
    const auto url = fields.find("market_url");
    if (url == fields.end() || !url->is_string()) {
        logTrace("null");
        return;
    }
    logTrace("{}", url->get<std::string>());
    // The system refuses whatever is no web or store address.
    rootMc_.device().system.openLink(url->get<std::string>());
}

}  // namespace whisk
