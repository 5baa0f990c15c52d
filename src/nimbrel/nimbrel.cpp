#include "nimbrel/nimbrel.h"

#include "nimbrel/client_session.h"
#include "nimbrel/storage_installed_games.h"
#include "nimbrel/utils/comma_list.h"
#include "runtime/log.h"

namespace whisk {

std::unique_ptr<NimBrel> NimBrel::init(Stage& stage, Device& device, const ClientConsent& consent,
                                       Options options) {
    return std::unique_ptr<NimBrel>(new NimBrel(stage, device, consent, std::move(options)));
}

NimBrel::NimBrel(Stage& stage, Device& device, const ClientConsent& consent, Options options)
    : context_{.stage = stage, .device = device, .consent = consent, .events = DISPACHER},
      options_(std::move(options)) {}

NimBrel::~NimBrel() = default;

void NimBrel::initByEvent() {
    if (!session_) {
        session_ = std::make_unique<ClientSession>(context_, options_, registry());
    }
}

void NimBrel::hndNewWork() {
    if (session_) {
        session_->networkChanged();
    }
}

void NimBrel::scanInstalledGames(const std::string& appIds, const std::string& appKeys) {
    log::debug("[NIMBREL] scanInstalledGames appIds : {}", appIds);
    log::debug("[NIMBREL] scanInstalledGames appKeys : {}", maskedList(appKeys));
    if (!appIds.empty() && !appKeys.empty()) {
        log::debug("[NIMBREL] scanInstalledGames length fine");
        registry().retrieveInstalledGamesFromExternalFilesDir(options_.key, appIds, appKeys);
    }
}

void NimBrel::showMoreGamesApp() {
    if (session_) {
        session_->showMoreGames();
    }
}

void NimBrel::showInterstitialAds(Milliseconds delayMilSec) {
    if (session_) {
        session_->showInterstitial(delayMilSec);
    }
}

void NimBrel::show(Node& host, const BannerSlot& slot) {
    if (session_) {
        session_->showBanner(host, slot);
    }
}

void NimBrel::hide() {
    if (session_) {
        session_->hideBannerAndList();
    }
}

StorageInstalledGames& NimBrel::registry() {
    if (!registry_) {
        registry_ = std::make_unique<StorageInstalledGames>(context_, options_.key);
    }
    return *registry_;
}

}  // namespace whisk
