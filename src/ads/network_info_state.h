// Watches the network. A failed ad load is never retried on a timer, so a reconnection is the moment at which
// empty slots fill again.
#pragma once

#include <optional>

#include "privacy/gate_followers.h"
#include "runtime/scope.h"

namespace whisk {

class AdMobAsV3;
class Reachability;

class NetworkInfoState : public NetworkWatcher {
public:
    /// `reachability` may be missing. `renewPromotion` runs at each reconnection, after the ads' loads.
    NetworkInfoState(Stage& stage, Reachability* reachability, AdMobAsV3& admob, Callback renewPromotion);

    /// A device that cannot tell counts as connected.
    bool isConnected() const override;

private:
    void networkInfoChangeHandler();
    void admobActivateBackOn();
    void reload();

    Reachability* reachability_;
    AdMobAsV3& admob_;
    Callback renewPromotion_;
    std::optional<bool> previousNetworkState_;  ///< none before the first notice
    Scope scope_;
};

}  // namespace whisk
