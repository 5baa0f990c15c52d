/*
 * Keeps the game quiet while the player is away through a promotion's link. A click mutes the game
 * and starts two waits: one for its next activation, which brings the sound back, and one of five
 * seconds, which gives up if the game was never deactivated. The flag nimBrelOutClick_ joins the
 * handlers: whichever ends the trip clears it, so that a later one does not act on the same click.
 * The ad banner is hidden before a promotion is asked for and returns when that is dismissed.
 */
#include "shell/cross_promotion.h"

#include <utility>

#include "nimbrel/app_group.h"
#include "nimbrel/banner/banner_view.h"
#include "nimbrel/nimbrel.h"
#include "nimbrel/storage_installed_games.h"
#include "platform/device.h"
#include "platform/system.h"
#include "privacy/gate_followers.h"
#include "runtime/clip.h"
#include "runtime/log.h"
#include "runtime/stage.h"
#include "services/game_host.h"

namespace whisk {
namespace {

constexpr int hookPriority = 10;
constexpr Milliseconds longestWaitForStore = 5000;

void trace(const Event& event) {
    log::debug(" +[EVENT]:{}", event.type);
}

}  // namespace

// The members are built in the order of the header: consent_ has to stand before client_, whose
// making uses it.
CrossPromotion::CrossPromotion(GameHost& host, std::function<bool()> resumeOn)
    : host_(host),
      resumeOn_(std::move(resumeOn)),
      client_(NimBrel::init(host.stage(), host.device(), consent_, {.key = host.device().settings.gameKey})),
      scope_(host.stage()),
      untilStoreShows_(host.stage()) {
    const auto hook = [this](EventType type, void (CrossPromotion::*method)(Event&)) {
        scope_.listen(client_->DISPACHER, type, this, method, hookPriority);
    };
    hook(NimBrel::MOREAPPS_CLICKED, &CrossPromotion::storeOpens);
    hook(NimBrel::BANNER_CLICKED, &CrossPromotion::storeOpens);
    hook(NimBrel::INTERSTITIAL_CLICKED, &CrossPromotion::storeOpens);
    hook(NimBrel::MOREAPPS_DISMISSED, &CrossPromotion::nimMoreAppsDismissed);
    hook(NimBrel::INTERSTITIAL_DISPLAYED, &CrossPromotion::nimInterstitialsDisplayed);
    hook(NimBrel::INTERSTITIAL_DISMISSED, &CrossPromotion::nimInterstitialsDismissed);

    scope_.bind("Nimbrel", [this](Clip& clip) { clip.attach<Nimbrel>(scope_.stage(), clip); });
}

CrossPromotion::~CrossPromotion() = default;

void CrossPromotion::follow(GateFollowers& followers) {
    followers.setUpAppGroup = [this] {
        const auto& device = host_.device();
        appGroup_ =
            AppGroup::init(device.appGroup, device.system.info().manufacturer, device.settings.appGroupKey);
    };
    // This holds a bare pointer to the client, and the other two capture this object, so none may
    // be called once it is gone.
    followers.scanInstalledGames = std::bind_front(&NimBrel::scanInstalledGames, client_.get());
    followers.reloadRegistryRights = [this]() -> std::optional<RegistryRights> {
        auto* registry = client_->storageInstalledGames();
        // No registry gives no answer at all, which differs from a registry that grants neither
        // right.
        if (registry == nullptr) {
            return std::nullopt;
        }
        registry->loadStorageRights();
        return RegistryRights{.enabledWrite = registry->enabledWrite(),
                              .enabledRead = registry->enabledRead()};
    };
}

void CrossPromotion::nimbrelMoreGames() {
    log::debug("btnLinkHandler called");
    host_.setAdBannerVisible(false);
    client_->showMoreGamesApp();
}

void CrossPromotion::recipeEnded() {
    host_.setAdBannerVisible(false);
    client_->showInterstitialAds();
}

void CrossPromotion::storeOpens(Event& event) {
    trace(event);
    nimBrelOutClick_ = true;
    host_.activateSound(false);
    awaitReturn();
    // A further click drops the wait of the one before, so the five seconds start afresh.
    untilStoreShows_.cancelAll();
    untilStoreShows_.after(longestWaitForStore, [this] { storeStaysAway(); });
    // Once the game is deactivated the store has shown, and ending the silence is left to
    // nimbrelOnActivate().
    untilStoreShows_.listen(scope_.stage(), events::deactivate, &untilStoreShows_, &Scope::cancelAll);
}

void CrossPromotion::storeStaysAway() {
    // This also drops the deactivate listener. The activate listener stays, but with the flag
    // cleared it will only remove itself.
    untilStoreShows_.cancelAll();
    nimBrelOutClick_ = false;
    host_.nimbrelInterstitial = false;
    if (!resumeOn_() && !host_.preloaderActive) {
        host_.activateSound(true);
    }
}

void CrossPromotion::nimMoreAppsDismissed(Event& event) {
    trace(event);
    if (std::exchange(nimBrelOutClick_, false)) {
        untilStoreShows_.cancelAll();
        host_.activateSound(true);
    }
    host_.setAdBannerVisible(true);
}

void CrossPromotion::nimInterstitialsDisplayed(Event& event) {
    trace(event);
    awaitReturn();
}

void CrossPromotion::nimInterstitialsDismissed(Event& event) {
    trace(event);
    nimBrelOutClick_ = false;
    host_.setAdBannerVisible(true);
    host_.nimbrelInterstitial = false;
}

void CrossPromotion::awaitReturn() {
    host_.nimbrelInterstitial = true;
    scope_.listen(scope_.stage(), events::activate, this, &CrossPromotion::nimbrelOnActivate);
}

void CrossPromotion::nimbrelOnActivate() {
    // It serves one return only; awaitReturn() sets it up again.
    scope_.unlisten(scope_.stage(), events::activate, this, &CrossPromotion::nimbrelOnActivate);
    // The exchange stands first so that the flag is cleared even when the resume panel is open.
    if (std::exchange(nimBrelOutClick_, false) && !resumeOn_()) {
        host_.activateSound(true);
    }
}

}  // namespace whisk
