#include "nimbrel/interstitial/promotion_layer.h"

#include <algorithm>

#include "runtime/text/text_field.h"

namespace whisk {
namespace {

constexpr Point ownSize{PictureBox::ownSize, PictureBox::ownSize};
/// However small its picture, the close button is as easy to hit as the game's corner buttons.
constexpr Point smallestCloseButton{88, 110};

/// Where something of that length is centred when it should be at `wish` but must stay within `room`.
double centreWithin(double wish, double length, double room) {
    return length >= room ? room / 2 : std::clamp(wish, length / 2, room - length / 2);
}

Align alignmentNamed(std::string_view name) {
    if (name == "center") {
        return Align::centre;
    }
    return name == "right" ? Align::right : Align::left;
}

std::shared_ptr<Node> makeText(const PromotionElement& element) {
    const TextFormat format{.size = element.fontSize,
                            .colour = element.colour,
                            .align = alignmentNamed(element.align),
                            .bold = element.bold,
                            .italic = element.italic,
                            .underline = element.underline,
                            .font = element.font.empty() ? std::nullopt : std::optional(element.font)};
    auto field = std::make_shared<TextField>(Rect{0, 0, element.size.x, element.size.y}, format);
    field->setWordWrap(element.wordWrap);
    field->setText(element.text);
    return field;
}

}  // namespace

PromotionLayer::PromotionLayer(Stage& stage, PicLoader& pictures) : pictures_(pictures), scope_(stage) {
    setName("promotion");
    creative_.setName("creative");
    creative_.makeButton();
    closeButton_.setName("btnClose");
    closeButton_.makeButton();
    frame_.setPointerEnabled(false);
    elements_.setPointerEnabled(false);
    scope_.listen(close_, PictureBox::filled, this, &PromotionLayer::placeClose);
}

void PromotionLayer::applyTemplate(const Promotion& promotion) {
    const Rect creative = promotion.creative();
    creative_.setPosition({creative.x, creative.y});
    // A press reports and opens the game just laid out, so another game's picture must not stand in for its
    // own. Until that arrives the holder is empty and takes no presses.
    creative_.removeChildren();
    pictures_.replaceBmd(creative_, {creative.width, creative.height}, promotion.creativePicture);
    frame_.setPosition({promotion.frame.x, promotion.frame.y});
    pictures_.replaceBmd(frame_, {promotion.frame.width, promotion.frame.height}, promotion.framePicture);

    closeCentre_ = promotion.closeCentre;
    if (promotion.closeScale) {
        close_.setScale(*promotion.closeScale);
    }
    // The built-in button stands in until the template's own has arrived, so there is always a way out.
    pictures_.replaceBmd(close_, ownSize, promotion.builtInClosePicture);
    pictures_.replaceBmd(close_, ownSize, promotion.closePicture);

    elements_.removeChildren();
    for (const auto& element : promotion.elements) {
        addElement(element);
    }
}

void PromotionLayer::placeClose() {
    const Point drawn{close_.width(), close_.height()};
    const Point size{std::max(drawn.x, smallestCloseButton.x), std::max(drawn.y, smallestCloseButton.y)};
    close_.setPosition(drawn * -0.5);
    closeButton_.setBox(Rect{-size.x / 2, -size.y / 2, size.x, size.y});
    closeButton_.setPosition({centreWithin(closeCentre_.x, size.x, promotionSpace.width),
                              centreWithin(closeCentre_.y, size.y, promotionSpace.height)});
}

void PromotionLayer::addElement(const PromotionElement& element) {
    auto& holder = elements_.add();
    holder.setPosition(element.position);
    holder.setRotation(element.rotation);
    holder.setAlpha(element.alpha);
    holder.setVisible(element.visible);
    holder.setFilters(element.filters);
    if (element.kind == PromotionElement::Kind::text) {
        holder.setScale(element.scale);
        holder.addChild(makeText(element));
    } else {
        auto& box = holder.add<PictureBox>();
        box.setScale(element.scale);
        pictures_.replaceBmd(box, element.size, element.picture);
    }
}

}  // namespace whisk
