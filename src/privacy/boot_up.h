// The start-up gate: nothing is tracked, advertised or reported before it has gathered the player's consent
// and sent "CONSENT_ACQUIRE". Its getters are the program's read-out of that consent.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "privacy/ad_id.h"
#include "privacy/advert_consent.h"
#include "privacy/gate_followers.h"
#include "runtime/node.h"
#include "runtime/scope.h"
#include "runtime/singleton.h"

namespace whisk {

class GameHost;
class PrivacyPolicy;

class BootUp : public Node, public Singleton<BootUp> {
public:
    /// Sent on the gate, once.
    static constexpr EventType CONSENT_ACQUIRE = "CONSENT_ACQUIRE";
    static constexpr int STAGE_WIDTH = 1280;
    static constexpr int STAGE_HEIGHT = 768;

    /// Add the gate to the game's root: it begins at the next tick. Later calls give the same gate.
    static std::shared_ptr<BootUp> init(GameHost& host, GateFollowers followers);
    ~BootUp() override;

    GameHost& host() const { return host_; }
    const GateFollowers& followers() const { return followers_; }

    // Fixed by the final step.

    /// Still false while "CONSENT_ACQUIRE" is being delivered.
    bool isInit() const { return isInit_; }
    /// Interest-based ads are allowed.
    bool isIBA() const { return iba_; }
    const std::optional<std::string>& advertiserId() const { return advertiserId_; }
    const std::optional<std::string>& trackingId() const { return trackingId_; }
    /// None before the final step.
    NetworkWatcher* networkState() const { return networkState_.get(); }

    // Read from the consent variables at every call.

    /// Child-directed treatment, by the US rule.
    bool isCoppa() const;
    /// Under the age of consent, by the EU rule.
    bool isCoppaEU() const;
    /// Only non-personalised ads, in the rest of the world.
    bool isCoppaWR() const;
    /// Any of those three.
    bool hasChildFlag() const { return isCoppa() || isCoppaEU() || isCoppaWR(); }
    bool isFundingChoice() const;
    bool isSkipFundingChoice() const;
    bool isUniqueIdAnalyticsAllowed() const;
    /// Empty when unset.
    std::string getContentRating() const;
    /// "EU" is the GDPR region.
    std::optional<std::string> approximativeRegion() const;
    int agree() const;
    std::optional<std::string> os() const;

    /// Puts a new settings button into a clip of the artwork; before the first tick there is none to give.
    void addConfigBtn(Node& btnT);
    static void log_trace(std::string_view msg);

private:
    BootUp(GameHost& host, GateFollowers followers);

    void initRoot();
    void hndSeverStringLoaded();
    void hndFormsClosed();
    void requestIDFA();
    void startApp();
    void settleIdentifiers();
    void settleInterestBasedAds();
    void showLoadingBar();

    GameHost& host_;
    GateFollowers followers_;
    bool isInit_ = false;
    bool iba_ = true;
    bool requestedIDFA_ = false;
    std::optional<std::string> advertiserId_;
    std::optional<std::string> trackingId_ = "";
    AdvertConsent::Channel advertConsentEvents_;
    AdId::Channel adIdEvents_;
    std::shared_ptr<PrivacyPolicy> privacyPolicy_;
    std::shared_ptr<AdvertConsent> advertConsent_;
    std::shared_ptr<AdId> adId_;
    std::unique_ptr<NetworkWatcher> networkState_;
    Scope scope_;
    Handle firstTick_;
};

}  // namespace whisk
