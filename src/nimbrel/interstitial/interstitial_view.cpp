#include "nimbrel/interstitial/interstitial_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/pointer.h"
#include "runtime/shapes.h"
#include "runtime/stage.h"
#include "services/localization/string_tables.h"

namespace whisk {
namespace {

constexpr double belowScreen = 5000;

/// A slide that covers a share of the way left at every tick, until it is near enough.
struct Slide {
    double goal;
    double share;
    double nearEnough;
};

constexpr Slide slideIn{.goal = 0, .share = 2.0 / 3, .nearEnough = 3};
constexpr Slide slideOut{.goal = -800, .share = 1.0 / 4, .nearEnough = 30};
/// The dim layer stops this far short of its opacity.
constexpr double dimNearEnough = 0.1;

/// False once it has arrived.
bool slideOn(Node& node, const Slide& slide) {
    const double way = slide.goal - node.y();
    if (std::abs(way) <= slide.nearEnough) {
        return false;
    }
    node.setY(node.y() + way * slide.share);
    return true;
}

/// The change of opacity in one tick: it slows down towards the end, but never stalls.
double fadeStep(double wayLeft) {
    return 0.02 + wayLeft / 10;
}

}  // namespace

InterstitialView::InterstitialView(const ClientContext& context, PicLoader& pictures, Handlers handlers)
    : context_(context),
      handlers_(std::move(handlers)),
      screenShot_(std::make_shared<Bitmap>()),
      dim_(std::make_shared<Rectangle>(stageRect, Colour{})),
      layer_(std::make_shared<PromotionLayer>(context.stage, pictures)),
      scope_(context.stage) {
    layer_->setScale({stageRect.width / promotionSpace.width, stageRect.height / promotionSpace.height});
    context.stage.pointer().addCover(*dim_);
    context.stage.pointer().addCover(*layer_);
    scope_.listen(layer_->creativeButton(), events::press, this, &InterstitialView::onCreative);
    scope_.listen(layer_->closeButton(), events::press, this, &InterstitialView::onClose);
}

InterstitialView::~InterstitialView() {
    showStage();
}

void InterstitialView::layOut(const Promotion& promotion) {
    currentGame_ = promotion.game;
    bgAlphaNeed_ = promotion.dimAlpha;
    dim_->setColour(promotion.dimColour);
    layer_->applyTemplate(promotion);
}

void InterstitialView::show(Milliseconds delay) {
    hideAnimation_ = false;
    if (!pending_.active() && !onScreen()) {
        pending_ = scope_.after(delay, [this] { hideStage(); });
    }
}

bool InterstitialView::hide() {
    pending_.cancel();
    animation_.cancel();
    if (!onScreen()) {
        return false;
    }
    showStage();
    context_.events.dispatchEvent(ClientNames::INTERSTITIAL_DISMISSED);
    handlers_.hidden();
    return true;
}

void InterstitialView::hideStage() {
    auto& stage = context_.stage;
    // At the window's own size, the still picture is as sharp as the game was.
    const auto window = stage.windowRect();
    screenShot_->setImage(std::make_shared<Image>(stage.snapshot(window.width, window.height)));
    screenShot_->setScale({stageRect.width / window.width, stageRect.height / window.height});
    for (const auto& child : stage.children()) {
        if (child->visible()) {
            hiddenChildren_.push_back(child);
            child->hide();
        }
    }
    stage.addChild(screenShot_);
    stage.addChild(dim_);
    stage.addChild(layer_);
    layer_->setY(belowScreen);
    drawBG(0);
    LocNIMBREL::instance().loadCookiesOrUseOSlangOrSetDefault();
    animation_ = scope_.onTick([this] { tick(); });
}

void InterstitialView::showStage() {
    for (const auto& hidden : std::exchange(hiddenChildren_, {})) {
        if (const auto child = hidden.lock()) {
            child->show();
        }
    }
    screenShot_->removeFromParent();
    screenShot_->setImage(nullptr);
    dim_->removeFromParent();
    layer_->removeFromParent();
}

void InterstitialView::tick() {
    if (hideAnimation_) {
        toBottom();
    } else {
        fromBottom();
    }
}

void InterstitialView::fromBottom() {
    if (const double wayLeft = bgAlphaNeed_ - bgAlpha_; wayLeft > dimNearEnough) {
        drawBG(bgAlpha_ + fadeStep(wayLeft));
    } else {
        slideOn(*layer_, slideIn);
    }
}

void InterstitialView::toBottom() {
    if (slideOn(*layer_, slideOut)) {
        return;
    }
    if (bgAlpha_ > 0) {
        drawBG(bgAlpha_ - fadeStep(bgAlpha_));
    } else {
        hide();
    }
}

void InterstitialView::drawBG(double opacity) {
    bgAlpha_ = opacity;
    dim_->setAlpha(std::clamp(opacity, 0.0, 1.0));
}

void InterstitialView::onCreative() {
    handlers_.clicked(currentGame_);
    hide();
}

}  // namespace whisk
