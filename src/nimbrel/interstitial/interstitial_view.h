// Brings the promotion over a still picture of the game, and takes it away again.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "nimbrel/interstitial/promotion_layer.h"

namespace whisk {

class Bitmap;
class Rectangle;

class InterstitialView {
public:
    struct Handlers {
        std::function<void(const PromotedGame&)> clicked;
        Callback hidden;
    };

    InterstitialView(const ClientContext& context, PicLoader& pictures, Handlers handlers);
    ~InterstitialView();

    void layOut(const Promotion& promotion);
    /// A promotion that is up stays up, and one on its way out comes back.
    void show(Milliseconds delay);
    /// Without animation. True when it was on screen.
    bool hide();
    bool onScreen() const { return layer_->parent() != nullptr; }

private:
    void hideStage();
    void showStage();
    void tick();
    void fromBottom();
    void toBottom();
    void drawBG(double opacity);
    void onCreative();
    void onClose() { hideAnimation_ = true; }

    ClientContext context_;
    Handlers handlers_;
    std::shared_ptr<Bitmap> screenShot_;
    std::shared_ptr<Rectangle> dim_;
    std::shared_ptr<PromotionLayer> layer_;
    std::vector<std::weak_ptr<Node>> hiddenChildren_;  ///< of the stage, hidden for the still picture
    PromotedGame currentGame_;
    double bgAlpha_ = 0;
    double bgAlphaNeed_ = 1;
    bool hideAnimation_ = false;
    Scope scope_;
    Handle pending_;
    Handle animation_;
};

}  // namespace whisk
