#include "nimbrel/interstitial/picture_box.h"

namespace whisk {

void PictureBox::fill(std::shared_ptr<Node> picture, Point size) {
    removeChildren();
    addChild(std::move(picture));
    const Rect own = bounds();
    if (!own.empty()) {
        setScale({size.x == ownSize ? scale().x : size.x / own.width,
                  size.y == ownSize ? scale().y : size.y / own.height});
    }
    dispatchEvent(filled);
}

}  // namespace whisk
