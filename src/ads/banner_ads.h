// The ad network's banner at the top or the bottom of the screen, on a black strip with a coloured line along
// its inner edge. Without a view, every call is harmless.
#pragma once

#include <optional>

#include "ads/ad_context.h"

namespace whisk {

class BannerAds {
public:
    BannerAds(AdContext& context, std::string unit);
    BannerAds(const BannerAds&) = delete;
    BannerAds& operator=(const BannerAds&) = delete;
    ~BannerAds();

    /// Once the network is initialised.
    void create();
    /// None before `create`, without a unit, and after `destroyAd`.
    AdBannerView* adView() const { return adView_.get(); }
    /// What was last asked for.
    bool adIsVisible() const { return adIsVisible_; }

    void showAdTop() { showAt(BannerEdge::top); }
    void showAdBottom() { showAt(BannerEdge::bottom); }
    void refreshAd();
    void setVisibility(bool visibility);
    void toggleAdVisibility();
    /// For good. Every interstitial does it.
    void destroyAd();
    /// Destroys after the delay, unless an activation comes first. Less than a second counts as none.
    void timerHandlerEndDestroyBannerStart(Milliseconds destroyAdDelayMilliSecond = 0);

private:
    void showAt(BannerEdge edge);
    void onReceiveAdBanner();
    void showBacking(bool shown);
    void timerHandlerEndDestroyBanner();

    AdContext& context_;
    std::string unit_;
    std::optional<BannerEdge> bannerPosition_;
    bool adIsVisible_ = true;
    std::shared_ptr<Node> backing_;  ///< holds the strip and the line once a banner has loaded
    std::unique_ptr<AdBannerView> adView_;
};

}  // namespace whisk
