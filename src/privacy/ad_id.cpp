/*
 * Gets the advertising identifier from the platform's service and announces the outcome with
 * `IDFA_RECEIVED`. `loadIDFA` branches on the tracking status: it may prompt first, ask for the
 * identifier directly, or settle without one. The paths meet in `settle`, which fills the fields
 * that listeners then read. A timer stands in for an identifier that does not come.
 */
#include "privacy/ad_id.h"

#include <array>

#include "privacy/boot_up.h"
#include "privacy/privacy_policy.h"
#include "runtime/log.h"
#include "services/masked.h"

namespace whisk {

namespace {

// Five seconds, for the identifier request only. The permission prompt has no limit, since the
// player may take any time over it.
constexpr Milliseconds longestWait = 5000;

std::string nameOf(TrackingStatus status) {
    // The status serves as the index, so the names must keep the order of the enumerators; `at`
    // throws for a value past the end.
    constexpr std::array names{"notDetermined", "authorised", "denied", "restricted"};
    return names.at(static_cast<std::size_t>(status));
}

/// Only on iOS, where the ads consent form will not ask instead, and never a child unless the script insists.
bool mayPrompt() {
    const BootUp& gate = BootUp::instance();
    const auto on = [](std::string_view name) {
        return script::truthOf(PrivacyPolicy::INS().getGlobalValue(name));
    };
    // Either the boot-up flag or the script's global value is enough to let the prompt replace the
    // form.
    const bool inPlaceOfForm = gate.isSkipFundingChoice() || on("int_skip_fundingchoice_idfa_form");
    return gate.os() == "IOS" && inPlaceOfForm && (!gate.hasChildFlag() || on("int_ask_idfa"));
}

}  // namespace

std::shared_ptr<AdId> AdId::init(Stage& stage, AdvertisingId* service) {
    // Later calls ignore both arguments. The constructor is private, so `make_shared` could not
    // reach it.
    return exists() ? instance().shared_from_this() : std::shared_ptr<AdId>(new AdId(stage, service));
}

AdId::AdId(Stage& stage, AdvertisingId* service) : service_(service), scope_(stage) {
    log::debug("AdId called Constructor");
}

void AdId::loadIDFA() {
    if (service_ == nullptr) {
        log_trace("IDFA not supported");
        settleWithout();
        return;
    }
    const TrackingStatus status = service_->trackingStatus();
    log_trace("IDFA is supported");
    log_trace("IDFA Supported: true");
    log_trace("IDFA Version:   " + service_->version());
    log_trace("IDFA Authorisation Status : " + nameOf(status));

    switch (status) {
        case TrackingStatus::notDetermined:
            log_trace("rackingAuthorisationStatus.NOT_DETERMINED");
            if (mayPrompt()) {
                log_trace("Ask For Authorization we skip funding choice");
                scope_.own(service_->requestAuthorisation([this](auto answer) { promptAnswered(answer); }));
            } else {
                settleWithout();
            }
            break;
        case TrackingStatus::authorised:
            log_trace("authorised status here");
            askForIdentifier();
            log_trace("wait for idfa complete");
            break;
        case TrackingStatus::denied:
            settleWithout();
            break;
        // Restricted is not treated as denied: the service is still asked, and its reply decides.
        case TrackingStatus::restricted:
            askForIdentifier();
            break;
    }
}

void AdId::promptAnswered(TrackingStatus status) {
    log_trace("Authorization received : " + nameOf(status));
    if (status == TrackingStatus::authorised || status == TrackingStatus::restricted) {
        askForIdentifier();
    } else {
        settleWithout();
    }
}

void AdId::askForIdentifier() {
    scope_.own(service_->requestIdentifier([this](const AdvertisingId::Identifier& identifier) {
        // Only a masked form of the identifier reaches the log.
        log::debug("identifier: {}", masked(identifier.id));
        log::debug("limit ad tracking: {}", identifier.limitAdTracking);
        settle(identifier);
    }));
    scope_.after(longestWait, [this] { timeUp(); });
}

// An answer does not stop the timer, so this also runs after one and must check `id_` before it
// settles.
void AdId::timeUp() {
    log_trace("Timer stopped");
    if (!id_) {
        log_trace("Timer triggered, IDFA is still NULL FORCE DISPATCH event");
        settleWithout();
    }
}

// Both fields are set before the event, because listeners read them while it is dispatched.
void AdId::settle(const AdvertisingId::Identifier& identifier) {
    id_ = identifier.id;
    trackingEnabled_ = identifier.limitAdTracking || !id_;
    dispatchEvent(IDFA_RECEIVED);
}

void AdId::log_trace(std::string_view msg) {
    log::debug("[AdId] {}", msg);
}

}  // namespace whisk
