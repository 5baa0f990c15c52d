// The ad network's consent form, and the four rights that everything asks before it stores, profiles,
// targets or measures. It exists once the gate's popup stage has ended.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/consent_form.h"
#include "privacy/class_events.h"
#include "runtime/scope.h"

namespace whisk {

class ApplicationServices;

class AdvertConsent : public Singleton<AdvertConsent>,
                      public ClassEvents<AdvertConsent>,
                      public std::enable_shared_from_this<AdvertConsent> {
public:
    /// Ends every form cycle.
    static constexpr EventType COMPLETED = "COMPLETED";

    /// The IAB TCF publisher purposes; entry N - 1 is purpose N.
    using Purposes = std::array<bool, 10>;

    /// Fixes region and age from the gate's getters; later calls give the same object. Either service may be
    /// missing, and without the form "COMPLETED" is sent before this returns.
    static std::shared_ptr<AdvertConsent> init(Stage& stage, ConsentForm* form,
                                               ApplicationServices* services);

    // The rights. Ask them anew each time: they change with the purposes.

    bool storageSupported() const;
    bool createPersonalisedAdsSupported() const;
    bool selectPersonalisedAdsSupported() const;
    bool measureAdPerformanceSupported() const;
    bool basicAdsSupported() const { return true; }

    bool gdprSupported() const { return gdprSupported_; }
    bool ageToConsent() const { return ageToConsent_; }
    bool allEnabled() const { return !gdprSupported_ && ageToConsent_; }

    /// The device's unique identifier; none before the gate's final step.
    const std::optional<std::string>& getTrackingId() const { return trackingId_; }
    void setTrackingId(std::optional<std::string> id) { trackingId_ = std::move(id); }

    /// Starts a form cycle, which shows the form only to a player of that status.
    void loadConsent(ConsentStatus showContentStatus = ConsentStatus::required);
    /// The number of the network's status; -1 without the form.
    int consentStatus() const;

    /// Takes both lists of purposes from the shared defaults.
    void loadTFCSettings();
    /// One character for each purpose, "1" for yes.
    void setPublisherConsent(std::string_view value);
    void setPublisherLegitimateInterest(std::string_view value);
    const Purposes& publisherConsent() const { return publisherConsent_; }
    const Purposes& publisherLegitimateInterest() const { return publisherLegitimateInterest_; }

private:
    AdvertConsent(Stage& stage, ConsentForm* form, ApplicationServices* services);

    bool underLegitimateInterest(std::size_t purpose) const;
    void informationUpdated(const std::optional<ConsentForm::Error>& error);
    void formLoaded(bool loaded);
    void formDismissed();
    void reloadAndComplete();

    ConsentForm* form_;
    ApplicationServices* services_;
    ConsentStatus showStatus_ = ConsentStatus::required;
    bool gdprSupported_;
    bool ageToConsent_;
    std::optional<std::string> trackingId_;
    Purposes publisherConsent_{};
    Purposes publisherLegitimateInterest_{};
    Scope scope_;
    Handle request_;
};

}  // namespace whisk
