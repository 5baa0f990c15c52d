#include "ads/ad_break.h"

#include <utility>

#include "ads/ad_mob_as_v3.h"
#include "services/game_host.h"

namespace whisk {

AdBreak::AdBreak(GameHost& host, AdMobAsV3& adMob) : host_(host), adMob_(adMob), scope_(host.stage()) {}

Handle AdBreak::interstitial(Callback then) {
    // In the background the wrapper would never answer, and the resume panel would stay shut for good.
    if (!adMob_.isSupported() || !adMob_.showAds()) {
        then();
        return {};
    }
    Handle caller = begin(AdMobAsV3::SCREEN_DISMISSED, std::move(then));
    adMob_.interstitial().showInterstitialAd(true);
    return caller;
}

Handle AdBreak::rewarded(std::function<void(bool earned)> then) {
    // An ad takes a moment to come up. A second request would be refused, and that would end the first one's
    // break, and with it the wait for its reward.
    if (caller_ || !adMob_.isSupported() || !adMob_.showAds()) {
        return {};
    }
    Handle caller = begin(AdMobAsV3::REWARDED_CLOSED,
                          [this, then = std::move(then)] { then(adMob_.reward().didReceiveReward()); });
    adMob_.reward().showRewardAd();
    return caller;
}

Handle AdBreak::begin(EventType closed, Callback then) {
    host_.activateSound(false);
    host_.preloaderActive = true;
    scope_.listen(adMob_, closed, this, &AdBreak::end);
    scope_.listen(adMob_, AdMobAsV3::FAILED_LOAD, this, &AdBreak::end);
    caller_ = std::make_shared<Caller>();
    caller_->then = std::move(then);
    return Handle(caller_);
}

void AdBreak::end() {
    host_.preloaderActive = false;
    scope_.cancelAll();
    host_.activateSound(true);
    if (const auto caller = std::exchange(caller_, nullptr); caller->active) {
        caller->then();
    }
}

}  // namespace whisk
