// A promotion as it is seen, in its design space: the creative, the frame, the close button and the
// template's own pictures and texts.
#pragma once

#include "nimbrel/answers/promotion.h"
#include "nimbrel/interstitial/pic_loader.h"

namespace whisk {

class PromotionLayer : public Node {
public:
    PromotionLayer(Stage& stage, PicLoader& pictures);

    void applyTemplate(const Promotion& promotion);

    Node& creativeButton() const { return creative_; }
    Node& closeButton() const { return closeButton_; }

private:
    void placeClose();
    void addElement(const PromotionElement& element);

    PicLoader& pictures_;
    PictureBox& creative_ = add<PictureBox>();
    PictureBox& frame_ = add<PictureBox>();
    Node& closeButton_ = add();
    PictureBox& close_ = closeButton_.add<PictureBox>();
    Node& elements_ = add();
    Point closeCentre_;
    Scope scope_;
};

}  // namespace whisk
