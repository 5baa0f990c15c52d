// Settles the advertising identifier and the permission to track, and always ends with "IDFA_RECEIVED".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/advertising_id.h"
#include "privacy/class_events.h"
#include "runtime/scope.h"

namespace whisk {

class AdId : public Singleton<AdId>, public ClassEvents<AdId>, public std::enable_shared_from_this<AdId> {
public:
    static constexpr EventType IDFA_RECEIVED = "IDFA_RECEIVED";

    /// The service may be missing. Later calls give the same object.
    static std::shared_ptr<AdId> init(Stage& stage, AdvertisingId* service);

    void loadIDFA();

    const std::optional<std::string>& id() const { return id_; }
    /// Despite its name, true when tracking is limited or there is no identifier.
    bool trackingEnabled() const { return trackingEnabled_; }

    static void log_trace(std::string_view msg);

private:
    AdId(Stage& stage, AdvertisingId* service);

    void promptAnswered(TrackingStatus status);
    void askForIdentifier();
    void timeUp();
    void settle(const AdvertisingId::Identifier& identifier);
    void settleWithout() { settle({.id = std::nullopt, .limitAdTracking = true}); }

    AdvertisingId* service_;
    std::optional<std::string> id_;
    bool trackingEnabled_ = false;
    Scope scope_;
};

}  // namespace whisk
