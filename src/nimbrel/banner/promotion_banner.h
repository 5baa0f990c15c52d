// The one banner of other games, inside whichever clip last asked for it. Each showing uses up the campaign
// that was fetched before it, and asks for the next.
#pragma once

#include <memory>
#include <optional>

#include "nimbrel/banner/carousel.h"

namespace whisk {

class Background;
class LooseJson;

class PromotionBanner {
public:
    /// Version 1 is a row of three icons; any other is the carousel, which `align` places.
    PromotionBanner(const ClientContext& context, Protocol& protocol, int version, int align);
    ~PromotionBanner();

    /// Takes the backdrops, the next campaign, and any new version and alignment.
    void takeAuthorisation(const LooseJson& answer);

    /// Builds it a moment later, if a campaign is ready by then and the host still lives.
    void show(Node& host, const BannerSlot& slot);
    void hide();
    bool isUp() const { return back_ != nullptr; }
    void setInBackground(bool inBackground);

private:
    void loadBannerImages(const LooseJson& campaign);
    void iconLoadedUpdBanner();
    void getCampaign();
    void build();
    void constructV1();
    void constructV2();

    ClientContext context_;
    Protocol& protocol_;
    int bannerVersion_;
    int bannerAlign_;
    std::weak_ptr<Node> host_;
    BannerSlot slot_;
    BannerIcons icons_;
    BannerIcons iconsNext_;
    std::shared_ptr<Background> bgH_;
    std::shared_ptr<Background> bgV_;
    std::shared_ptr<Node> back_;
    std::optional<Carousel> carousel_;
    bool appDeactivatedNow_ = false;
    Scope scope_;
    Handle pendingBuild_;
};

}  // namespace whisk
