#include "nimbrel/interstitial/interstitial_ads.h"

#include <utility>

#include "platform/device.h"
#include "platform/system.h"
#include "runtime/log.h"

namespace whisk {
namespace {

constexpr const char* dataFile = "data.jst";

int calcRatio(const SystemInfo& device) {
    return screenRatioOf(device.screenWidth, device.screenHeight);
}

void refuse(std::string_view what) {
    log::debug("\t!!!ERRROR!!!\t[InterstitialAds]::newGamesListFromServer(): got {}!", what);
}

}  // namespace

InterstitialAds::InterstitialAds(const ClientContext& context,
                                 std::function<void(const PromotedGame&)> sendClickFun)
    : cache_(context, clientFolder("interstitialAds")),
      pictures_(context, cache_.externalWrite()),
      screenRatio_(calcRatio(context.device.system.info())),
      view_(context, pictures_, {.clicked = std::move(sendClickFun), .hidden = [this] { redraw(); }}) {
    loadDataFromDisk();
}

void InterstitialAds::newGamesListFromServer(const LooseJson& listObj, bool redrawV) {
    if (!listObj.present()) {
        refuse("NULL data");
        return;
    }
    if (listObj["games"].items().empty()) {
        refuse("corrupted data (!games or games total=0)");
        return;
    }
    auto promotion = Promotion::read(listObj, screenRatio_);
    if (!promotion) {
        refuse("a set that cannot be laid out");
        return;
    }
    promotion_ = std::move(promotion);
    redrawed_ = false;
    cache_.saveString(listObj.dump(), dataFile);
    if (redrawV) {
        redraw();
    }
}

void InterstitialAds::show(Milliseconds delayMilSec) {
    if (!promotion_) {
        return;
    }
    // A set that came after the last hiding: what is shown has to be what is reported.
    if (!view_.onScreen()) {
        redraw();
    }
    view_.show(delayMilSec);
}

void InterstitialAds::loadDataFromDisk() {
    promotion_ = Promotion::read(LooseJson::parse(cache_.loadString(dataFile)), screenRatio_);
    redraw();
}

void InterstitialAds::redraw() {
    if (promotion_ && !std::exchange(redrawed_, true)) {
        view_.layOut(*promotion_);
    }
}

}  // namespace whisk
