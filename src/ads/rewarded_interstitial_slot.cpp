/*
 * Keeps a rewarded interstitial loaded and follows it by the network's notices. `create` makes the
 * slot and starts the first load. The notices then update the two flags and send the matching
 * `AdEvents`, and a dismissal starts the next load.
 */
#include "ads/rewarded_interstitial_slot.h"

#include <stdexcept>

#include "ads/ad_log.h"

namespace whisk {

RewardedInterstitialSlot::RewardedInterstitialSlot(AdContext& context, std::string unit)
    : context_(context), unit_(std::move(unit)) {}

void RewardedInterstitialSlot::create() {
    if (unit_.empty() || !context_.supports(AdKind::rewardedInterstitial)) {
        return;
    }
    adLog("constructor() init Reward Interstitial Ad Normally");
    // Both kinds of failure end in `onFailed`, where the verb tells them apart in the log:
    // "dispatch" for a load, "receiving" for a show.
    slot_ = context_.network->createSlot(AdKind::rewardedInterstitial, unit_,
                                         {.loaded = [this] { onLoaded(); },
                                          .loadFailed = [this](int code) { onFailed("dispatch", code); },
                                          .showFailed = [this](int code) { onShowFailed(code); },
                                          .shown = [this] { onShown(); },
                                          .rewarded = [this](const AdReward& reward) { onRewarded(reward); },
                                          .dismissed = [this] { onClosed(); }});
    rewardIntLoadNewOne();
}

void RewardedInterstitialSlot::rewardIntLoadNewOne() {
    // While an ad waits to be shown, repeated calls start no second load over it.
    if (rewardIntAdLoaded_) {
        return;
    }
    try {
        context_.startLoad(slot());
    } catch (const std::runtime_error&) {
        // The slot stays empty until it is asked again.
    }
}

void RewardedInterstitialSlot::onLoaded() {
    rewardIntAdLoaded_ = true;
    adLog("Reward Interstitial Received");
    context_.send(AdEvents::REWARDED_INT_RECEIVED);
}

void RewardedInterstitialSlot::onFailed(std::string_view verb, int code) {
    adLog("ERROR {} Reward Interstitial Ad, error code: '{}'", verb, code);
    // This runs for a failed load too, so the reward of the last show has to be read before a
    // later load can fail.
    rewardIntReceived_ = false;
    context_.send(AdEvents::REWARDED_INT_FAILED_LOAD);
}

void RewardedInterstitialSlot::onShowFailed(int code) {
    // With the flag still set, `rewardIntLoadNewOne` would turn down every later call. No new load
    // starts here; a caller has to ask for it.
    rewardIntAdLoaded_ = false;
    onFailed("receiving", code);
}

void RewardedInterstitialSlot::onShown() {
    adLog("Reward Interstitial Opened");
    context_.send(AdEvents::REWARDED_INT_OPENED);
    rewardIntReceived_ = false;
    rewardIntAdLoaded_ = false;
}

void RewardedInterstitialSlot::onRewarded(const AdReward& reward) {
    adLog("Reward amount {} won for type {}", reward.amount, reward.type);
    rewardIntReceived_ = true;
    context_.send(AdEvents::REWARDED_INT_REWARDED);
}

void RewardedInterstitialSlot::onClosed() {
    adLog("Rewarded interstitial closed.");
    context_.send(AdEvents::REWARDED_INT_CLOSED);
    rewardIntAdLoaded_ = false;
    // A dismissal leaves ads allowed, whatever the value was before the show.
    context_.showAds = true;
    adLog("Preloading next reward interstitial");
    rewardIntLoadNewOne();
}

}  // namespace whisk
