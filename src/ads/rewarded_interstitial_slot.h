// A second rewarded ad on a unit of its own, beside a reward slot that videos serve. It has no gates: a
// caller shows it through `slot`.
#pragma once

#include "ads/ad_context.h"

namespace whisk {

class RewardedInterstitialSlot {
public:
    RewardedInterstitialSlot(AdContext& context, std::string unit);

    /// Once the network is initialised; starts the first load.
    void create();
    /// None before `create`, without a unit, and where the network lacks the kind.
    AdSlot* slot() const { return slot_.get(); }
    void rewardIntLoadNewOne();

    bool didReceiveRewardInt() const { return rewardIntReceived_; }
    /// By the notices so far.
    bool didRewardIntAdLoaded() const { return rewardIntAdLoaded_; }
    /// By the network's own word.
    bool isRewardIntAdLoaded() const { return slot_ && slot_->isLoaded(); }

private:
    void onLoaded();
    void onFailed(std::string_view verb, int code);
    void onShowFailed(int code);
    void onShown();
    void onRewarded(const AdReward& reward);
    void onClosed();

    AdContext& context_;
    std::string unit_;
    bool rewardIntReceived_ = false;
    bool rewardIntAdLoaded_ = false;
    std::unique_ptr<AdSlot> slot_;
};

}  // namespace whisk
