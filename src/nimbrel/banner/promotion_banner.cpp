/*
 * Builds the banner from icons prepared in advance. takeAuthorisation() and the answer to
 * getCampaign() fill `iconsNext_`; show() waits a moment, then build() moves them to `icons_` and
 * lays them out under a fresh node, as a row or in the carousel. The fetch that show() also starts
 * serves a later showing, because its answer does not call build(). hide() detaches what is up but
 * keeps the carousel and the backdrops for reuse.
 */
#include "nimbrel/banner/promotion_banner.h"

#include <algorithm>
#include <utility>

#include "nimbrel/construct/background.h"
#include "nimbrel/protocol.h"

namespace whisk {
namespace {

constexpr Milliseconds buildDelay = 100;
constexpr int rowVersion = 1;
constexpr std::size_t rowSlots = 3;
// Shared by the four gaps of a row whose wished size is missing or too large: 1.25 each, or more
// where the breadth limits the icons.
constexpr double leastSpacing = 5;

/// The side of the row's icons: as wished where three of them fit into the icon area.
double setThumbDimentions(double wished, double length, double breadth) {
    const bool fits = wished != 0 && rowSlots * wished <= length;
    return std::min(fits ? wished : (length - leastSpacing) / rowSlots, breadth);
}

/// The square of one of the row's three icons, in the icon area.
Rect rowSlot(const BannerSlot& slot, std::size_t index) {
    const double length = slot.horizontal() ? slot.iconArea.width : slot.iconArea.height;
    const double breadth = slot.horizontal() ? slot.iconArea.height : slot.iconArea.width;
    const double side = setThumbDimentions(slot.thumbSize, length, breadth);
    // With a length of 300, a breadth of 90 and no wished size, the side is min(295 / 3, 90) = 90,
    // the gap (300 - 270) / 4 = 7.5, and the icons start at 7.5, 105 and 202.5.
    const double gap = (length - rowSlots * side) / (rowSlots + 1);
    const double along = gap + (side + gap) * double(index);
    const double across = (breadth - side) / 2;
    return slot.horizontal() ? Rect{along, across, side, side} : Rect{across, along, side, side};
}

}  // namespace

PromotionBanner::PromotionBanner(const ClientContext& context, Protocol& protocol, int version, int align)
    : context_(context),
      protocol_(protocol),
      bannerVersion_(version),
      bannerAlign_(align),
      scope_(context.stage) {}

PromotionBanner::~PromotionBanner() {
    hide();
}

void PromotionBanner::takeAuthorisation(const LooseJson& answer) {
    bgH_ = std::make_shared<Background>(context_, protocol_.path(), true, answer);
    bgV_ = std::make_shared<Background>(context_, protocol_.path(), false, answer);
    loadBannerImages(answer["banners"]);
    if (const int version = answer["banner_version"].integer(); version != 0) {
        bannerVersion_ = version;
    }
    // Zero means the middle to the carousel, but here it keeps the alignment already set.
    if (const int align = answer["banner_align"].integer(); align != 0) {
        bannerAlign_ = align;
    }
}

void PromotionBanner::show(Node& host, const BannerSlot& slot) {
    host_ = host.weak_from_this();
    slot_ = slot;
    // Of several calls in quick succession only the last one builds, though each still asks for a
    // campaign.
    pendingBuild_.cancel();
    pendingBuild_ = scope_.after(buildDelay, [this] { build(); });
    scope_.after(buildDelay, [this] { getCampaign(); });
}

void PromotionBanner::hide() {
    if (carousel_) {
        carousel_->close();
    }
    icons_.clear();
    // `back_` is null before the nodes come apart, so isUp() is already false by then. The
    // backdrop is detached here, as it outlives this node.
    if (const auto back = std::exchange(back_, nullptr)) {
        back->removeChildren();
        back->removeFromParent();
    }
}

void PromotionBanner::setInBackground(bool inBackground) {
    appDeactivatedNow_ = inBackground;
    if (carousel_) {
        carousel_->setInBackground(inBackground);
    }
}

void PromotionBanner::loadBannerImages(const LooseJson& campaign) {
    iconsNext_.clear();
    for (auto& game : readBannerCampaign(campaign)) {
        iconsNext_.push_back(std::make_shared<Frame1>(context_, protocol_, std::move(game),
                                                      [this] { iconLoadedUpdBanner(); }));
    }
}

void PromotionBanner::iconLoadedUpdBanner() {
    if (carousel_) {
        carousel_->refresh();
    }
}

void PromotionBanner::getCampaign() {
    protocol_.getCampaign([this](const std::string& answer) {
        if (const auto campaign = LooseJson::parse(answer); campaign["games"].isArray()) {
            loadBannerImages(campaign);
        } else {
            protocol_.log("NimBrel.getCampaign: " + answer);
        }
    });
}

void PromotionBanner::build() {
    const auto host = host_.lock();
    // This return and the next come before hide(), so a banner that is up stays, and an unused
    // campaign waits for another show().
    if (!host || iconsNext_.empty()) {
        return;
    }
    if (bannerVersion_ == rowVersion && !slot_.horizontal() && !slot_.vertical()) {
        protocol_.log(
            "NimBrel.construct: You need enter a valid type, it can be 'horizontal' or 'vertical'.");
        return;
    }
    // Has to precede the exchange, as hide() empties `icons_`. The exchange leaves `iconsNext_`
    // empty, so the same icons are not built twice.
    hide();
    icons_ = std::exchange(iconsNext_, {});
    back_ = std::make_shared<Node>();
    back_->setName("banner");
    back_->setPosition({slot_.place.x, slot_.place.y});
    host->addChild(back_);
    if (bannerVersion_ == rowVersion) {
        constructV1();
    } else {
        constructV2();
    }
}

void PromotionBanner::constructV1() {
    std::vector<BannerGame> campaign;
    for (const auto& icon : icons_) {
        campaign.push_back(icon->game());
    }
    protocol_.impressionBannerV1(campaign);

    // Null until an authorisation has succeeded; the row then stands without a backdrop. Added
    // before the icons, it lies behind them.
    if (const auto& backdrop = slot_.horizontal() ? bgH_ : bgV_) {
        backdrop->setSize({slot_.place.width, slot_.place.height});
        back_->addChild(backdrop);
    }
    auto& area = back_->add();
    area.setName("icons");
    area.setPosition({slot_.iconArea.x, slot_.iconArea.y});
    for (std::size_t index = 0; index < std::min(icons_.size(), rowSlots); ++index) {
        const Rect square = rowSlot(slot_, index);
        icons_[index]->setPosition({square.x, square.y});
        icons_[index]->setSize({square.width, square.height});
        area.addChild(icons_[index]);
    }
}

void PromotionBanner::constructV2() {
    if (!carousel_) {
        carousel_.emplace(context_, protocol_);
        // A carousel made late has missed any earlier setInBackground(), so it is told the present
        // state.
        carousel_->setInBackground(appDeactivatedNow_);
    }
    carousel_->open(*back_, slot_, bannerAlign_, icons_);
}

}  // namespace whisk
