// The ad that the player watches for a reward. A show that is asked for while ads are allowed always ends in
// "REWARDED_CLOSED" or "FAILED_LOAD", and `didReceiveReward` then tells whether it was earned.
#pragma once

#include "ads/ad_context.h"

namespace whisk {

class RewardSlot {
public:
    /// `kind` is one of the two rewarded kinds.
    RewardSlot(AdContext& context, std::string unit, AdKind kind);

    AdKind kind() const { return kind_; }
    /// Once the network is initialised; starts the first load.
    void create();
    /// None before `create`, without a unit, and where the network lacks the kind.
    AdSlot* slot() const { return slot_.get(); }

    void rewardVideoLoadNewOne();
    /// A refusal while the device is offline also opens the no-network dialog.
    void showRewardAd();

    bool didReceiveReward() const { return rewardReceived_; }
    /// By the notices so far.
    bool didRewardAdLoaded() const { return rewardAdLoaded_; }
    /// By the network's own word.
    bool isRewardAdLoaded() const;

private:
    struct Wording;

    const Wording& words() const;
    void refuse();
    void onLoaded();
    void onLoadFailed(int code);
    void onShowFailed(int code);
    void onShown();
    void onRewarded(const AdReward& reward);
    void onClosed();

    AdContext& context_;
    std::string unit_;
    AdKind kind_;
    bool rewardReceived_ = false;
    bool rewardAdLoaded_ = false;
    std::unique_ptr<AdSlot> slot_;
};

}  // namespace whisk
