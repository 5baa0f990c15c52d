/*
 * Leads the player through the consent form and tells which uses of ads the stored TCF texts
 * allow. `loadConsent` starts a chain of callbacks: update the information, load the form, show it
 * if the status fits, and finish with `COMPLETED`. The rights are worked out from two sets of
 * purposes, read at `init` and again when a cycle ends through `reloadAndComplete`, so an answer
 * can differ after `COMPLETED`.
 */
#include "privacy/advert_consent.h"

#include "platform/application_services.h"
#include "privacy/boot_up.h"
#include "privacy/privacy_policy.h"
#include "runtime/log.h"

namespace whisk {

namespace {

// The IAB TCF purposes that the rights stand for.
constexpr std::size_t storage = 1;
constexpr std::size_t createAdsProfile = 3;
constexpr std::size_t selectPersonalisedAds = 4;
constexpr std::size_t measureAdPerformance = 7;

void logTrace(std::string_view message) {
    log::debug("{:=<78} [AdvertConsent] {}", "", message);
}

// "101" grants the first and third purposes. Any character but '1' refuses, a short text leaves
// the rest refused, and characters past the last purpose are ignored.
AdvertConsent::Purposes purposesOf(std::string_view text) {
    AdvertConsent::Purposes purposes{};
    for (std::size_t index = 0; index < purposes.size() && index < text.size(); ++index) {
        purposes[index] = text[index] == '1';
    }
    return purposes;
}

bool inGdprRegion() {
    // An unknown region does not equal "EU", so it counts as outside.
    return BootUp::instance().approximativeRegion() == "EU";
}

}  // namespace

std::shared_ptr<AdvertConsent> AdvertConsent::init(Stage& stage, ConsentForm* form,
                                                   ApplicationServices* services) {
    // Later calls give the first object and ignore the form and services passed to them.
    if (exists()) {
        return instance().shared_from_this();
    }
    std::shared_ptr<AdvertConsent> made(new AdvertConsent(stage, form, services));
    made->loadTFCSettings();
    // Without a form there is no cycle to wait for. The event goes out before `init` returns, so a
    // listener has to be in place by then.
    if (form == nullptr) {
        dispatchEvent(COMPLETED);
    }
    logTrace("country code : " + BootUp::instance().approximativeRegion().value_or("null"));
    return made;
}

// The region and the child flag are taken from `BootUp` here, so it must know both before `init`
// is called.
AdvertConsent::AdvertConsent(Stage& stage, ConsentForm* form, ApplicationServices* services)
    : form_(form),
      services_(services),
      gdprSupported_(inGdprRegion()),
      ageToConsent_(!BootUp::instance().hasChildFlag()),
      scope_(stage) {}

bool AdvertConsent::storageSupported() const {
    if (!gdprSupported_) {
        return true;
    }
    // Consent or legitimate interest is enough for storage, but under the child flag neither
    // counts.
    return ageToConsent_ && (publisherConsent_[storage - 1] || publisherLegitimateInterest_[storage - 1]);
}

bool AdvertConsent::createPersonalisedAdsSupported() const {
    return !gdprSupported_ || underLegitimateInterest(createAdsProfile);
}

bool AdvertConsent::selectPersonalisedAdsSupported() const {
    return !gdprSupported_ || underLegitimateInterest(selectPersonalisedAds);
}

bool AdvertConsent::measureAdPerformanceSupported() const {
    // Unlike the two rights above, being outside the region is not enough here: it then takes
    // `allEnabled` or the permission for analytics.
    return allEnabled() || (gdprSupported_ && underLegitimateInterest(measureAdPerformance)) ||
           BootUp::instance().isUniqueIdAnalyticsAllowed();
}

/// No purpose counts without the right to store.
bool AdvertConsent::underLegitimateInterest(std::size_t purpose) const {
    // Purposes count from 1 and the array from 0, so purpose 7 is read at index 6.
    return storageSupported() && publisherLegitimateInterest_[purpose - 1];
}

void AdvertConsent::loadTFCSettings() {
    // Without services the purposes stay as they are; with them, a missing text clears its
    // purposes.
    if (services_ != nullptr) {
        setPublisherConsent(services_->defaultText("IABTCF_PublisherConsent").value_or(""));
        setPublisherLegitimateInterest(
            services_->defaultText("IABTCF_PublisherLegitimateInterests").value_or(""));
    }
}

void AdvertConsent::setPublisherConsent(std::string_view value) {
    publisherConsent_ = purposesOf(value);
}

void AdvertConsent::setPublisherLegitimateInterest(std::string_view value) {
    publisherLegitimateInterest_ = purposesOf(value);
}

int AdvertConsent::consentStatus() const {
    // -1 stands for having no form, apart from the form's own status values.
    if (form_ == nullptr) {
        return -1;
    }
    const int status = static_cast<int>(form_->status());
    logTrace(fmt::format("get consent status : {}", status));
    return status;
}

void AdvertConsent::loadConsent(ConsentStatus showContentStatus) {
    // Kept for `formLoaded`, which shows the form only if its status is this one.
    showStatus_ = showContentStatus;
    if (form_ == nullptr) {
        reloadAndComplete();
        return;
    }
    log::debug("Adverts supported");
    log::debug("Show Consent Status : {}", static_cast<int>(showStatus_));
    const bool underAge = inGdprRegion() && !ageToConsent_;
    if (underAge) {
        log::debug("[AdvertConsent] setTagForUnderAgeOfConsent() : true");
    }
    // The new request takes the place of one under way, or two cycles would each bring up a form.
    request_.cancel();
    request_ =
        scope_.own(form_->requestUpdate(underAge, [this](const auto& error) { informationUpdated(error); }));
}

void AdvertConsent::informationUpdated(const std::optional<ConsentForm::Error>& error) {
    if (error) {
        logTrace(fmt::format("ERROR: [{}] {}", error->number, error->message));
        // After an error the purposes read earlier stay in force, and the event still goes out so
        // that nobody waits for ever.
        dispatchEvent(COMPLETED);
        return;
    }
    logTrace("SUCCESS: _consentInformation Success");
    if (!form_->formAvailable()) {
        logTrace("FAILED: consent NOT Available");
        reloadAndComplete();
        return;
    }
    logTrace("SUCCESS: consent Available");
    // Taking over `request_` lets a new `loadConsent` cancel the loading as well as the update.
    request_ = scope_.own(form_->load([this](bool loaded) { formLoaded(loaded); }));
}

void AdvertConsent::formLoaded(bool loaded) {
    if (!loaded) {
        dispatchEvent(COMPLETED);
        return;
    }
    // Read again, as the update may have changed it. If it differs from the status asked for, the
    // cycle ends without showing the form.
    const ConsentStatus status = form_->status();
    logTrace(fmt::format("consentLoadFormSuccessHandler() consent status returned : {}",
                         static_cast<int>(status)));
    if (status == showStatus_) {
        scope_.own(form_->show([this] { formDismissed(); }));
    } else {
        reloadAndComplete();
    }
}

void AdvertConsent::formDismissed() {
    // Set whatever the player chose, since the callback brings no answer; the choices themselves
    // come from the texts read next.
    PrivacyPolicy::INS().setGlobalValue("int_agree", 1.0);
    reloadAndComplete();
}

void AdvertConsent::reloadAndComplete() {
    // Must come before the event, or listeners would see the rights from before the form.
    loadTFCSettings();
    dispatchEvent(COMPLETED);
}

}  // namespace whisk
