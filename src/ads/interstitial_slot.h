// The full-screen ad between two screens. A show that is asked for while ads are allowed always ends in
// "SCREEN_DISMISSED" or "FAILED_LOAD".
#pragma once

#include <optional>

#include "ads/ad_context.h"
#include "ads/ad_curtain.h"

namespace whisk {

class BannerAds;

class InterstitialSlot {
public:
    enum class Load {
        preload,      ///< keeps the ad for a later show
        timed,        ///< shows the ad as soon as it is there
        autoDisplay,  ///< counts the ad at once; it still takes a show call
    };

    InterstitialSlot(AdContext& context, BannerAds& banner, std::string unit, bool preload);

    /// Once the network is initialised.
    void create();
    /// None before `create`, and where the network has no interstitials.
    AdSlot* slot() const { return slot_.get(); }
    /// Whether the next ad loads at creation and after every dismissal.
    void setPreloadInterstitial(bool preload) { preload_ = preload; }

    /// `maxDelaySecond` limits the wait of a timed load; 0 waits without end.
    void loadInterstitialAd(Load mode = Load::autoDisplay, int maxDelaySecond = 0);
    bool isInterstitialReady() const;
    /// At once, or after three seconds of the loading overlay.
    void showInterstitialAd(bool displayLoadMc = false);
    void closeMcLoading() { curtain_.closeMcLoading(); }

    /// Shows in this run, the failed ones too.
    int interstialShowedUp = 0;
    /// From this count on, loads are refused.
    int interstialShowedUpMax = 8;

private:
    void preload();
    void loadTimed(int maxDelaySecond);
    void loadAndCount();
    void timerHandlerEndShowInterstitial();
    void timerHandlerEndShowInterstitialStopped();

    bool mayShow() const;
    void showAndCount();
    void showLoadingCallBack();
    void endOverlayWait();
    void refuseAfterOverlay();

    void onScreenPresented();
    void onFailedReceiveAd(int code);
    void onScreenDismissed();

    AdContext& context_;
    BannerAds& banner_;
    std::string unit_;
    bool preload_;
    std::optional<int> waitTicksLeft_;  ///< of a timed load; none when it waits without end
    int frameLoaded_ = 0;               ///< ticks of the overlay in the foreground
    AdCurtain curtain_;
    std::unique_ptr<AdSlot> slot_;
    Scope scope_;
    Handle overlayStep_;
};

}  // namespace whisk
