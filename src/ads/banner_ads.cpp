/*
 * Shows a banner view together with a strip and a line drawn on the stage. A show call loads and
 * places the view, and when the ad arrives onReceiveAdBanner measures it and redraws the backing
 * for the chosen edge. The wish to see the banner is kept apart from the view, so an ad that
 * arrives late follows the last request. Only create makes a view, so after destroyAd the show
 * calls do nothing.
 */
#include "ads/banner_ads.h"

#include <algorithm>

#include "ads/ad_log.h"
#include "platform/device.h"
#include "platform/system.h"
#include "runtime/shapes.h"
#include "runtime/stage.h"
#include "services/game_host.h"

namespace whisk {
namespace {

constexpr Colour subBannerColor = Colour::rgb(0x000000);
constexpr Colour additionalColor = Colour::rgb(0xF4DE28);
// In device pixels: what the strip adds to the banner's height, and the height of the line.
constexpr int SUB_BANNER_SPACE = 16;
constexpr int additionalHeight = 8;
constexpr Milliseconds shortestDelay = 1000;

}  // namespace

BannerAds::BannerAds(AdContext& context, std::string unit)
    : context_(context), unit_(std::move(unit)), backing_(std::make_shared<Node>()) {
    backing_->setName("bannerBacking");
}

BannerAds::~BannerAds() {
    showBacking(false);
}

void BannerAds::create() {
    if (unit_.empty()) {
        return;
    }
    adView_ = context_.network->createBanner(
        unit_, {.loaded = [this] { onReceiveAdBanner(); },
                .loadFailed = [](int code) { adLog("Error receiving banner ad, error code: {}", code); },
                .shown = [] { adLog("Banner Opened"); },
                .dismissed = [] { adLog("Banner Closed."); }});
}

void BannerAds::showAt(BannerEdge edge) {
    if (!context_.showAds) {
        return;
    }
    if (unit_.empty()) {
        adLog("[WARNING] no banner Id set in constructor!");
        return;
    }
    if (!adView_) {
        return;
    }
    adView_->load(context_.buildAdRequest());
    adView_->place(edge);
    adLog("{}", edge == BannerEdge::top ? "->display ad top..." : "->display ad bottom center...");
    bannerPosition_ = edge;
    adIsVisible_ = true;
    adView_->setVisible(true);
}

void BannerAds::refreshAd() {
    adLog("Refreshing banner ad.");
    if (adView_) {
        adView_->load(context_.buildAdRequest());
    }
}

void BannerAds::onReceiveAdBanner() {
    adLog("Banner Received");
    const AdBannerView::Size size = adView_->size();
    adLog("Banner Dimensions: {} x {}", size.width, size.height);

    // Converts device pixels to stage units. If the stage were 640 units high on a screen of 1280
    // pixels, the factor would be 0.5, and a banner of 100 pixels would get a strip of (100 + 16)
    // * 0.5 = 58 units and a line of 4. The lower bound of 1 prevents a division by zero when the
    // reported height is 0.
    const double unitsPerPixel =
        stageRect.height / std::max(1, context_.host.device().system.info().screenHeight);
    Rect strip{0, 0, stageRect.width, (size.height + SUB_BANNER_SPACE) * unitsPerPixel};
    Rect line{0, strip.bottom(), stageRect.width, additionalHeight * unitsPerPixel};
    // No edge chosen yet, as when refreshAd loads before any show, counts as the bottom. With the
    // figures above the strip starts at 640 - 58 = 582 and the line at 578.
    if (bannerPosition_ != BannerEdge::top) {
        strip.y = stageRect.height - strip.height;
        line.y = strip.y - line.height;
    }
    // A refresh comes through here again, and without this the old shapes would pile up under the
    // new ones.
    backing_->removeChildren();
    backing_->add<Rectangle>(strip, subBannerColor);
    backing_->add<Rectangle>(line, additionalColor);
    // A banner that was hidden while it loaded must not leave a bare strip over the game.
    showBacking(adIsVisible_);
}

void BannerAds::setVisibility(bool visibility) {
    adLog("Toggle visibility.");
    adIsVisible_ = visibility;
    if (adView_) {
        showBacking(visibility);
        adView_->setVisible(visibility);
    } else {
        adLog("cant change visibility - do you have an ad loaded?");
    }
}

void BannerAds::toggleAdVisibility() {
    // setVisibility records the wish even when there is no view, so the old value is put back to
    // keep a toggle without a banner from changing anything.
    const bool before = adIsVisible_;
    setVisibility(!before);
    if (!adView_) {
        adIsVisible_ = before;
    }
}

void BannerAds::showBacking(bool shown) {
    if (shown) {
        context_.stage().addChild(backing_);
    } else {
        backing_->removeFromParent();
    }
}

void BannerAds::destroyAd() {
    adLog("Destroying ad.**");
    adView_.reset();
    bannerPosition_.reset();
    showBacking(false);
    // Sent even if there was no view to destroy, and only after the view and its backing are gone.
    context_.send(AdEvents::DESTROY_BANNER);
    adLog("->ad destroyed");
}

void BannerAds::timerHandlerEndDestroyBannerStart(Milliseconds destroyAdDelayMilliSecond) {
    // A delay of 999 destroys at once and sends no TIMER_ENDED, while 1000 starts the timer.
    if (destroyAdDelayMilliSecond < shortestDelay) {
        destroyAd();
        adLog(
            "failed starting timerHandlerEndDestroyBannerStart function because the delay is below 1 second");
        return;
    }
    adLog("start, timerHandlerEndDestroyBannerStart function");
    context_.startWaitTimer(destroyAdDelayMilliSecond, [this] {
        // The timer repeats, so this makes it a single wait. It comes before the events so that a
        // wait started by a listener is not cancelled here.
        context_.stopWaitTimer();
        // Listeners hear both the timer's one tick and its completion.
        timerHandlerEndDestroyBanner();
        timerHandlerEndDestroyBanner();
    });
}

void BannerAds::timerHandlerEndDestroyBanner() {
    adLog("end, timerHandlerEndDestroyBanner function");
    context_.send(AdEvents::TIMER_ENDED);
    destroyAd();
}

}  // namespace whisk
