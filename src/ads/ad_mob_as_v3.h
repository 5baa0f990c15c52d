// The game's one advertising service. It leaves the ad network alone until the player's consent is known,
// then makes the slots that have a unit and keeps their gates in step with the foreground.
#pragma once

#include <string>

#include "ads/banner_ads.h"
#include "ads/interstitial_slot.h"
#include "ads/reward_slot.h"
#include "ads/rewarded_interstitial_slot.h"
#include "platform/service_settings.h"
#include "runtime/singleton.h"

namespace whisk {

struct AdOptions {
    AdUnits android;
    AdUnits ios;
    /// Takes the network's own test units from the device's settings instead.
    bool testEnabled = false;
    bool preloadInterstitial = true;
    /// Serves the reward slot with a rewarded interstitial, not a rewarded video.
    bool rewardOverwriteByInterstitial = false;
};

class AdMobAsV3 : public AdEvents, public Singleton<AdMobAsV3> {
public:
    AdMobAsV3(GameHost& host, BootUp& gate, const AdOptions& options);

    static bool isInit() { return exists(); }
    /// The same for the whole run. Without support, nothing else is worth calling.
    bool isSupported() const { return context_.network != nullptr; }
    bool showAds() const { return context_.showAds; }
    bool deactivateMode() const { return context_.deactivateMode; }
    /// The screen's diagonal.
    double getScreenInche() const;
    bool isTablet() const;

    InterstitialSlot& interstitial() { return interstitial_; }
    RewardSlot& reward() { return reward_; }
    RewardedInterstitialSlot& rewardedInterstitial() { return rewardedInterstitial_; }
    BannerAds& banner() { return banner_; }
    /// The network's own slot of each kind, whichever of ours it serves; none where there is no such slot.
    AdSlot* rewardedVideoAd() const;
    AdSlot* rewardedInterstitialAd() const;

private:
    void initAdmob();
    void initialisedHandler();
    void onDeactivate();
    void onExiting();
    void onActivate();

    BootUp& gate_;
    AdUnits units_;
    AdContext context_;
    BannerAds banner_;
    InterstitialSlot interstitial_;
    RewardSlot reward_;
    RewardedInterstitialSlot rewardedInterstitial_;
    Scope scope_;
};

}  // namespace whisk
