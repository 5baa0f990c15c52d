/*
 * Fetches a picture into a child bitmap and stretches it to the node's size, which can be set
 * before or after the picture arrives.
 */
#include "nimbrel/utils/load_thumb.h"

#include "nimbrel/utils/pictures.h"
#include "platform/device.h"
#include "runtime/log.h"
#include "runtime/shapes.h"

namespace whisk {

LoadThumb::LoadThumb(const ClientContext& context, Point size)
    : device_(context.device), bitmap_(add<Bitmap>()), scope_(context.stage) {
    setSize(size);
}

void LoadThumb::load(const std::string& url, Callback arrived) {
    log::debug("[Nimbrel] Load Thum Url in LoadThumb , url : {}", url);
    scope_.own(
        fetchPicture(device_.http, url, [this, arrived = std::move(arrived)](const LoadedPicture& got) {
            if (!got.image) {
                log::debug("Error: {}", got.error.empty() ? "not a picture" : got.error);
                return;
            }
            if (arrived) {
                arrived();
            }
            bitmap_.setImage(got.image);
            // The scale depends on the image's own measures, so it can be worked out only now.
            setSize(size_);
        }));
}

void LoadThumb::setSize(Point size) {
    size_ = size;
    setBox(Rect{0, 0, size.x, size.y});
    if (const auto& image = bitmap_.image()) {
        // Each axis scales by itself: a 200 by 100 picture in a 400 by 100 box gets 2 and 1.
        bitmap_.setScale({size.x / image->width, size.y / image->height});
    }
}

}  // namespace whisk
