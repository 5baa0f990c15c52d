/*
 * Runs the cross-promotion client by itself on a test stage and writes down the types of the
 * events it sends. The constructor and `restart` both end in `makeClient`, which leaves the client
 * unstarted until `start` is called.
 */
#include "support/promotion_rig.h"

#include "platform/image_coding.h"

namespace whisk {

PromotionRig::PromotionRig(TestOptions options) : TestStage(std::move(options)) {
    makeClient();
}

void PromotionRig::start() {
    client_->initByEvent();
    advanceTicks(4);
}

void PromotionRig::restart() {
    // These were made for the old stage, so they go before `reset` replaces it, in the reverse
    // order of their making in `makeClient`.
    scope_.reset();
    client_.reset();
    strings_.reset();
    reset();
    fake().http.forgetRequests();
    heard.clear();
    makeClient();
}

void PromotionRig::servePictures() {
    fake().http.answer("images/uploads/", encodePng(Image::filled(16, 8, 0xffff0000)));
}

void PromotionRig::makeClient() {
    strings_ = SharedStringTables::init(device());
    client_ = NimBrel::init(stage(), device(), consent, {.key = device().settings.gameKey});
    scope_.emplace(stage());
    for (const auto type :
         {NimBrel::MOREAPPS_CLICKED, NimBrel::MOREAPPS_DISMISSED, NimBrel::BANNER_CLICKED,
          NimBrel::INTERSTITIAL_CLICKED, NimBrel::INTERSTITIAL_DISPLAYED, NimBrel::INTERSTITIAL_DISMISSED}) {
        scope_->listen(client_->DISPACHER, type, [this](Event& event) { heard.emplace_back(event.type); });
    }
}

}  // namespace whisk
