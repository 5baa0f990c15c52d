/*
 * Ties the banner to a clip: an arrival on the stage shows it, and a removal hides it. The clip's
 * button is hidden and serves as a measure, whose size chooses and scales one of two designs.
 */
#include "nimbrel/banner/banner_view.h"

#include <cmath>

#include "nimbrel/nimbrel.h"
#include "runtime/clip.h"
#include "runtime/log.h"

namespace whisk {
namespace {

const BannerSlot horizontalDesign{
    .type = "horizontal", .place = {0, 0, 780, 300}, .iconArea = {20, 20, 742, 264}, .thumbSize = 242};
const BannerSlot verticalDesign{
    .type = "vertical", .place = {0, 0, 300, 780}, .iconArea = {18, 28, 264, 742}, .thumbSize = 242};

// Each axis is scaled by itself and rounded down, and the thumbnail follows the height. 390 by 150
// halves the horizontal design: area 10, 10, 371, 132 and thumbnail 121. A square counts as
// vertical.
BannerSlot slotOfSize(Point size) {
    const auto& design = size.x > size.y ? horizontalDesign : verticalDesign;
    const auto across = [&](double length) { return std::floor(length * size.x / design.place.width); };
    const auto down = [&](double length) { return std::floor(length * size.y / design.place.height); };
    const Rect& area = design.iconArea;
    return {.type = design.type,
            .place = {0, 0, size.x, size.y},
            .iconArea = {across(area.x), down(area.y), across(area.width), down(area.height)},
            .thumbSize = down(design.thumbSize)};
}

}  // namespace

Nimbrel::Nimbrel(Stage& stage, Clip& clip) : clip_(clip), scope_(stage) {
    scope_.listen(clip, events::addedToStage, this, &Nimbrel::arrived);
    scope_.listen(clip, events::removedFromStage, [](Event&) {
        if (NimBrel::exists()) {
            NimBrel::instance().hide();
        }
    });
    // A clip already on the stage has had its arrival, so it is handled here.
    if (clip.stage() != nullptr) {
        arrived();
    }
}

void Nimbrel::setVisible(bool visible) {
    log::debug("[nimbrel] set visible {}", visible);
    clip_.setVisible(visible);
}

void Nimbrel::arrived() {
    // The button takes over the clip's scale, so that the banner is not stretched.
    auto& button = clip_.child("nimbrel_btn");
    button.setScale({button.scale().x * clip_.scale().x, button.scale().y * clip_.scale().y});
    button.hide();
    // This must follow the button's scaling, which reads the old value.
    clip_.setScale(1);
    NimBrel::instance().show(clip_, slotOfSize({button.width(), button.height()}));
}

}  // namespace whisk
