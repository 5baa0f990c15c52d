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
constexpr double aboveScreen = -800;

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
    game_ = promotion.game;
    dimTarget_ = promotion.dimAlpha;
    dim_->setColour(promotion.dimColour);
    layer_->applyTemplate(promotion);
}

void InterstitialView::show(Milliseconds delay) {
    goingOut_ = false;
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
    setDim(0);
    LocNIMBREL::instance().loadCookiesOrUseOSlangOrSetDefault();
    animation_ = scope_.onTick([this] { goingOut_ ? toBottom() : fromBottom(); });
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

void InterstitialView::fromBottom() {
    if (dimTarget_ - dimOpacity_ > 0.1) {
        setDim(dimOpacity_ + 0.02 + (dimTarget_ - dimOpacity_) / 10);
    } else if (std::abs(layer_->y()) > 3) {
        layer_->setY(layer_->y() / 3);
    }
}

void InterstitialView::toBottom() {
    const double way = aboveScreen - layer_->y();
    if (std::abs(way) > 30) {
        layer_->setY(layer_->y() + way / 4);
    } else if (dimOpacity_ > 0) {
        setDim(dimOpacity_ - 0.02 - dimOpacity_ / 10);
    } else {
        hide();
    }
}

void InterstitialView::setDim(double opacity) {
    dimOpacity_ = opacity;
    dim_->setAlpha(std::clamp(opacity, 0.0, 1.0));
}

void InterstitialView::onCreative() {
    handlers_.clicked(game_);
    hide();
}

}  // namespace whisk
