#include "nimbrel/construct/frame1.h"

#include "nimbrel/protocol.h"
#include "platform/device.h"
#include "platform/system.h"

namespace whisk {

Frame1::Frame1(const ClientContext& context, Protocol& protocol, BannerGame game, Callback pictureArrived)
    : LoadThumb(context, {side, side}),
      context_(context),
      protocol_(protocol),
      game_(std::move(game)),
      masterId_(protocol.masterId()),
      listeners_(context.stage) {
    makeButton();
    // A release is not enough: a press on the promotion uncovers the banner under the finger.
    listeners_.listen(*this, events::click, this, &Frame1::click_fnc);
    load(protocol.path().icon(game_.icon), std::move(pictureArrived));
}

void Frame1::click_fnc() {
    context_.events.dispatchEvent(ClientNames::BANNER_CLICKED);
    protocol_.bannerClick(game_, masterId_);
    context_.device.system.openLink(game_.marketUrl);
}

}  // namespace whisk
