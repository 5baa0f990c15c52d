/*
 * Takes one rewarded ad unit through load, show and reload. `create` makes the network's slot and
 * hands it callbacks, and from then on those notices drive the state: `rewardAdLoaded_` holds back
 * a second load, and `rewardReceived_` keeps the outcome of the last show. `showRewardAd` either
 * shows the slot or ends in `refuse`, and a dismissal starts the next load. The handlers also send
 * their news on through the context as `AdEvents`.
 */
#include "ads/reward_slot.h"

#include <stdexcept>

#include "ads/ad_log.h"
#include "platform/device.h"
#include "platform/reachability.h"
#include "runtime/stage.h"
#include "services/game_host.h"
#include "services/nnetwork/nnetwork.h"

namespace whisk {

/// How the log speaks of one kind of ad.
struct RewardSlot::Wording {
    std::string_view kind;
    std::string_view subject;
    std::string_view loadError;
    std::string_view notLoaded;
};

// Any kind but `rewardedVideo` gets the interstitial's words, which is why the constructor must be
// given one of the two rewarded kinds.
const RewardSlot::Wording& RewardSlot::words() const {
    static constexpr Wording video{.kind = "Video",
                                   .subject = "Reward",
                                   .loadError = "Reward Video  Ad ERROR",
                                   .notLoaded = "The rewarded video is not yet preloaded!"};
    static constexpr Wording interstitial{.kind = "Interstitial",
                                          .subject = "Reward Interstitial",
                                          .loadError = "Reward Interstitial Ad ERROR",
                                          .notLoaded = "The rewarded interstitial is not yet preloaded!"};
    return kind_ == AdKind::rewardedVideo ? video : interstitial;
}

RewardSlot::RewardSlot(AdContext& context, std::string unit, AdKind kind)
    : context_(context), unit_(std::move(unit)), kind_(kind) {}

void RewardSlot::create() {
    if (unit_.empty() || !context_.supports(kind_)) {
        return;
    }
    // The callbacks capture `this`, so the object must stay at its address for as long as the
    // network may call them.
    AdNotices notices{.loaded = [this] { onLoaded(); },
                      .showFailed = [this](int code) { onShowFailed(code); },
                      .shown = [this] { onShown(); },
                      .rewarded = [this](const AdReward& reward) { onRewarded(reward); },
                      .dismissed = [this] { onClosed(); }};
    // Only the interstitial gets a `loadFailed` handler, so a failed video load sends no event
    // from here.
    if (kind_ == AdKind::rewardedVideo) {
        adLog("constructor() init Reward Video Ad");
    } else {
        adLog("constructor() init Reward Interstitial Ad with same callback than Reward Video Ads with id {}",
              unit_);
        notices.loadFailed = [this](int code) { onLoadFailed(code); };
    }
    slot_ = context_.network->createSlot(kind_, unit_, std::move(notices));
    rewardVideoLoadNewOne();
}

void RewardSlot::rewardVideoLoadNewOne() {
    // An ad that is already there is kept. `onShown`, `onShowFailed` and `onClosed` lower the flag
    // and so make room for the next one.
    if (rewardAdLoaded_) {
        return;
    }
    adLog("rewardVideoLoadNewOne() Reward {} Ad interstitial reward id : {}", words().kind, unit_);
    if (unit_.empty()) {
        return;
    }
    adLog("rewardVideoLoadNewOne() Reward {} Ad", words().kind);
    try {
        // A `runtime_error` from here is only logged. The flag stays false, so a later call can
        // try again.
        context_.startLoad(slot());
    } catch (const std::runtime_error&) {
        adLog("rewardVideoLoadNewOne() {}", words().loadError);
    }
}

void RewardSlot::showRewardAd() {
    // With ads switched off the call ends without an event, not even `FAILED_LOAD`, so a caller
    // must not wait for one.
    if (!context_.showAds) {
        return;
    }
    adLog("ShowRewardAd() {} Ad will be shown", words().kind);
    if (!context_.supports(kind_)) {
        adLog("{} Ad not supported", words().subject);
        refuse();
    } else if (context_.mayShow(slot(), AdContext::ACTIVATE_TIME_DELAY_REWARD)) {
        adLog("Show {} Ad", words().subject);
        slot_->show();
    } else {
        refuse();
        adLog("{}", words().notLoaded);
        // The dialog needs a device that can tell it is offline. Without a reachability service,
        // the refusal ends with the event and the log line.
        const Reachability* reachability = context_.host.device().reachability;
        if (reachability != nullptr && !reachability->isReachable()) {
            NNetwork(context_.stage()).showDialog();
        }
    }
}

bool RewardSlot::isRewardAdLoaded() const {
    adLog("isRewardAdLoaded() {} Ad", words().kind);
    return slot_ && slot_->isLoaded();
}

void RewardSlot::refuse() {
    // Drops a reward left from an earlier show before the event goes out, so whoever handles
    // `FAILED_LOAD` and asks `didReceiveReward` gets false.
    rewardReceived_ = false;
    context_.send(AdEvents::FAILED_LOAD);
}

void RewardSlot::onLoaded() {
    rewardAdLoaded_ = true;
    adLog("{} Received", words().subject);
    context_.send(AdEvents::REWARDED_RECEIVED);
}

void RewardSlot::onLoadFailed(int code) {
    adLog("ERROR receiving Reward Interstitial Ad, error code: '{}'", code);
    context_.send(AdEvents::REWARDED_INT_FAILED_LOAD);
}

void RewardSlot::onShowFailed(int code) {
    adLog("ERROR receiving Reward Ad, error code: '{}'", code);
    // The ad is used up; with the flag still set, no other would ever load.
    rewardAdLoaded_ = false;
    refuse();
}

void RewardSlot::onShown() {
    adLog("Reward Opened");
    context_.send(AdEvents::REWARDED_OPENED);
    // Each show starts unearned. `onRewarded` raises the flag again, and it then outlasts the
    // dismissal, until the next show or refusal.
    rewardReceived_ = false;
    rewardAdLoaded_ = false;
}

void RewardSlot::onRewarded(const AdReward& reward) {
    adLog("Reward amount {} won for type {}", reward.amount, reward.type);
    // Set before the event is sent, so its listeners already read true.
    rewardReceived_ = true;
    context_.send(AdEvents::REWARDED_REWARDED);
}

void RewardSlot::onClosed() {
    adLog("Rewarded video closed.");
    context_.send(AdEvents::REWARDED_CLOSED);
    // Must be false before the call below, which returns early while an ad counts as loaded.
    rewardAdLoaded_ = false;
    context_.showAds = true;
    adLog("Preloading next reward");
    rewardVideoLoadNewOne();
}

}  // namespace whisk
