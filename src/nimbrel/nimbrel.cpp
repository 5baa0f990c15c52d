/*
 * Passes the game's calls on to a RunningClient that exists only after the start; before that they
 * do nothing, and moreGamesEnable() answers false. The registry of installed games is the
 * exception: the scan or the start makes it, whichever comes first, and both use the same one.
 */
#include "nimbrel/nimbrel.h"

#include "nimbrel/running_client.h"
#include "nimbrel/storage_installed_games.h"
#include "nimbrel/utils/comma_list.h"
#include "runtime/log.h"

namespace whisk {

std::unique_ptr<NimBrel> NimBrel::init(Stage& stage, Device& device, const ClientConsent& consent,
                                       Options options) {
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<NimBrel>(new NimBrel(stage, device, consent, std::move(options)));
}

NimBrel::NimBrel(Stage& stage, Device& device, const ClientConsent& consent, Options options)
    : context_{.stage = stage, .device = device, .consent = consent, .events = DISPACHER},
      options_(std::move(options)) {}

// Defined here, where the types behind the two unique pointers are complete.
NimBrel::~NimBrel() = default;

void NimBrel::initWithData(const Options& options) {
    // A second start changes nothing, not even the options.
    if (!running_) {
        // Stored first, because registry() takes its key from options_ if it has to make the
        // registry now.
        options_ = options;
        running_ = std::make_unique<RunningClient>(context_, options_, registry());
    }
}

void NimBrel::hndNewWork() {
    if (running_) {
        running_->hndNewWork();
    }
}

void NimBrel::scanInstalledGames(const std::string& appIds, const std::string& appKeys) {
    log::debug("[NIMBREL] scanInstalledGames appIds : {}", appIds);
    log::debug("[NIMBREL] scanInstalledGames appKeys : {}", maskedList(appKeys));
    // With either list empty there is nothing to pair, and no registry is made.
    if (!appIds.empty() && !appKeys.empty()) {
        log::debug("[NIMBREL] scanInstalledGames length fine");
        registry().retrieveInstalledGamesFromExternalFilesDir(options_.key, appIds, appKeys);
    }
}

void NimBrel::showMoreGamesApp() {
    if (running_) {
        running_->showMoreGamesApp();
    }
}

bool NimBrel::moreGamesEnable() const {
    return running_ && running_->moreGamesEnable();
}

void NimBrel::getMoreApps() {
    if (running_) {
        running_->getMoreApps();
    }
}

void NimBrel::showInterstitialAds(Milliseconds delayMilSec) {
    if (running_) {
        running_->showInterstitialAds(delayMilSec);
    }
}

void NimBrel::show(Node& host, const BannerSlot& slot) {
    if (running_) {
        running_->showBanner(host, slot);
    }
}

void NimBrel::hide() {
    if (running_) {
        running_->hideBannerAndList();
    }
}

StorageInstalledGames& NimBrel::registry() {
    if (!registry_) {
        registry_ = std::make_unique<StorageInstalledGames>(context_, options_.key);
    }
    return *registry_;
}

}  // namespace whisk
