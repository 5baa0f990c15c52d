/*
 * Turns reachability notices into reloads of the ad slots. Each notice is compared with the one
 * before it, and only a change from offline to online leads to `reload`: at once, or at the next
 * `ACTIVATE_ON` while the ads are in deactivate mode.
 */
#include "ads/network_info_state.h"

#include <utility>

#include "ads/ad_mob_as_v3.h"
#include "platform/reachability.h"
#include "runtime/log.h"

namespace whisk {
namespace {

void trace(std::string_view message) {
    log::debug("[NetworkInfoState] {}", message);
}

}  // namespace

NetworkInfoState::NetworkInfoState(Stage& stage, Reachability* reachability, AdMobAsV3& admob,
                                   Callback renewPromotion)
    : reachability_(reachability), admob_(admob), renewPromotion_(std::move(renewPromotion)), scope_(stage) {
    // Without a reachability service there is nothing to listen to, so no reload ever starts here.
    if (reachability_ != nullptr) {
        scope_.own(reachability_->listen([this] { networkInfoChangeHandler(); }));
    }
}

bool NetworkInfoState::isConnected() const {
    return reachability_ == nullptr || reachability_->isReachable();
}

void NetworkInfoState::networkInfoChangeHandler() {
    trace("inApp_networkInfo_changeHandler calle");
    const bool connected = isConnected();
    // The new state is stored before the returns below, so even a notice that leads to nothing
    // becomes the next one's `previous`.
    const std::optional<bool> previous = std::exchange(previousNetworkState_, connected);
    trace(fmt::format("inApp_networkInfo_changeHandler calle state : {} - previous state : {}", connected,
                      previous.value_or(false)));
    // The first notice only sets the baseline: even one that says connected reloads nothing.
    if (!previous) {
        trace("network null");
        return;
    }
    if (!connected || *previous) {
        return;
    }
    trace("connection is back on");
    if (admob_.deactivateMode()) {
        scope_.listen(admob_, AdMobAsV3::ACTIVATE_ON, this, &NetworkInfoState::admobActivateBackOn);
    } else {
        trace("reload admob now");
        reload();
    }
}

void NetworkInfoState::admobActivateBackOn() {
    trace("reload admobActivateBackOn");
    // Without this, later activations would reload again with no reconnection before them.
    scope_.unlisten(admob_, AdMobAsV3::ACTIVATE_ON, this, &NetworkInfoState::admobActivateBackOn);
    reload();
}

void NetworkInfoState::reload() {
    admob_.interstitial().loadInterstitialAd(InterstitialSlot::Load::preload);
    admob_.reward().rewardVideoLoadNewOne();
    renewPromotion_();
}

}  // namespace whisk
