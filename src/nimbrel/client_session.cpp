/*
 * Asks for an authorisation at the start and shares the answer out among the banner, the
 * interstitial and the list of more games. Two throttles space the requests: one for the
 * authorisation, which a network change asks for again, and one for the list, which
 * showMoreGames() requests when nothing has brought it in time. Clicks in the list and the
 * interstitial come back here and go out as an event, an opened link and a report to the server.
 */
#include "nimbrel/client_session.h"

#include <fmt/core.h>

#include "nimbrel/storage_installed_games.h"
#include "nimbrel/utils/data.h"
#include "platform/device.h"
#include "platform/reachability.h"
#include "platform/system.h"
#include "runtime/stage.h"
#include "services/masked.h"

namespace whisk {
namespace {

constexpr Milliseconds authWindow = 6000;
constexpr Milliseconds listWindow = 1500;
/// Ahead of the game's own handlers, so that the back key closes the list and not the game.
constexpr int earlyPriority = 100;

}  // namespace

// Members are built in the order of their declaration: `banner_` needs `protocol_`, and
// `moreGamesEnable_` asks `moreGames_` whether it holds a game before the server has answered.
ClientSession::ClientSession(const ClientContext& context, const NimBrel::Options& options,
                             const StorageInstalledGames& registry)
    : context_(context),
      protocol_(context, options.key, context.consent.contentRating(), registry),
      extension_(context.device),
      interstitial_(context, std::bind_front(&ClientSession::interstitialClicked, this)),
      moreGames_(context, options.key, std::bind_front(&ClientSession::moreAppClicked, this)),
      banner_(context, protocol_, options.bannerVersion, options.bannerAlign),
      moreGamesEnable_(moreGames_.getGameInfo(0) != nullptr),
      scope_(context.stage) {
    protocol_.log("\t\t+++INIT [v3.7]");
    getAuthHnd();
    if (auto* network = context.device.reachability) {
        scope_.own(network->listenForChanges([this] { networkChanged(); }));
    } else {
        protocol_.log("ERROR:: could not instantiate hndNewWork");
    }
    try {
        extension_.init();
    } catch (const std::exception& failure) {
        protocol_.log(fmt::format("ERROR::{}", failure.what()));
    }
    startListWindow();

    auto& stage = context.stage;
    scope_.listen(
        stage, events::deactivate, [this](Event&) { banner_.setInBackground(true); }, earlyPriority);
    scope_.listen(
        stage, events::activate, [this](Event&) { banner_.setInBackground(false); }, earlyPriority);
    scope_.listen(stage, events::keyDown, this, &ClientSession::keyPressed, earlyPriority);
}

void ClientSession::networkChanged() {
    protocol_.debugLog("[NTWORK EVENT]:");
    getAuthHnd();
}

void ClientSession::showMoreGames() {
    // What is at hand is shown without waiting; the answer to this request replaces it later.
    if (listThrottle_ == Throttle::free) {
        startListWindow();
        getMoreApps();
    }
    if (moreGamesEnable_) {
        moreGames_.show();
        protocol_.moreAppSendImpressions(moreGamesAppList_);
    }
}

void ClientSession::showInterstitial(Milliseconds delay) {
    interstitial_.show(delay);
    if (!interstitial_.hasData()) {
        return;
    }
    context_.events.dispatchEvent(ClientNames::INTERSTITIAL_DISPLAYED);
    if (const auto& promotion = interstitial_.promotion()) {
        protocol_.interstitialSendImpressions(promotion->game, [this](const std::string& text) {
            // The reply to the report brings new interstitials; any other result leaves the
            // present ones.
            if (const auto answer = LooseJson::parse(text); answer["result"].text() == "ok") {
                interstitial_.newGamesListFromServer(answer["interstitials"], false);
            }
        });
    }
}

void ClientSession::showBanner(Node& host, const BannerSlot& slot) {
    if (banner_.isUp()) {
        hideBannerAndList();
    }
    banner_.show(host, slot);
}

void ClientSession::hideBannerAndList() {
    moreGames_.hide();
    banner_.hide();
}

void ClientSession::getAuthHnd() {
    protocol_.debugLog(fmt::format("[getAuthHnd]: {}", static_cast<int>(authThrottle_)));
    if (authThrottle_ == Throttle::free) {
        // Set before the request, so that it cannot overwrite a quick answer. If the answer comes
        // after 1 second, a network change at 2 seconds sends nothing, while one at 7 seconds asks
        // again, since the timer frees the throttle at 6.
        authThrottle_ = Throttle::waiting;
        scope_.after(authWindow, [this] { authThrottle_ = Throttle::free; });
        getAuth();
    }
}

void ClientSession::getAuth() {
    const auto& consent = context_.consent;
    protocol_.debugLog("Advertiser Id : " + masked(consent.advertiserId()));
    protocol_.debugLog("Device Id : " + vendorId());
    // Without the storage right registerDevice() is not called: nothing is read or saved, and no
    // install is reported.
    const bool install = consent.has(Right::storage) && registerDevice();
    protocol_.debugLog(fmt::format("IBA : {}", consent.interestBasedAds()));
    protocol_.getAuth(install, std::bind_front(&ClientSession::authAnswered, this));
}

bool ClientSession::registerDevice() {
    Data data(context_.device.stores);
    const auto stored = data.load("UDID");
    const auto current = context_.consent.trackingId().value_or("");
    // A missing record differs even from an empty identifier, so the first run saves one. `stored`
    // keeps the old value, so the result is true for a new device but false for a changed
    // identifier.
    if (stored != current) {
        data.save("UDID", current);
    }
    if (!stored) {
        protocol_.log("Registered Device");
    }
    protocol_.debugLog("UDID : " + masked(stored));
    protocol_.debugLog("UDID AFTER : " + masked(current));
    return !stored;
}

std::string ClientSession::vendorId() {
    // The value serves only the log, so a failing plug-in must not hold up the authorisation.
    try {
        return masked(extension_.service().uniqueId());
    } catch (const std::exception&) {
        return "unknown";
    }
}

void ClientSession::authAnswered(const std::string& text) {
    // While one answer stands, that of another request is dropped.
    if (authThrottle_ == Throttle::answered) {
        return;
    }
    authThrottle_ = Throttle::answered;
    const auto answer = LooseJson::parse(text);
    if (!answer.present()) {
        return;
    }
    // Comes before the banner takes the answer, because each icon copies the master id when it is
    // made.
    protocol_.setMasterId(answer["master_id"].integer());
    if (!answer["success"].truthy()) {
        protocol_.log("Cant't load the NimBrel API. Put a correct game key.");
        return;
    }
    banner_.takeAuthorisation(answer);
    // The authorisation counts as the list's answer, even without `moreapps`, so showMoreGames()
    // sends no request of its own.
    listThrottle_ = Throttle::answered;
    interstitial_.newGamesListFromServer(answer["interstitials"]);
    if (!answer["moreapps"].present()) {
        return;
    }
    const auto list = GameList::read(answer["moreapps"]);
    moreGames_.newGamesListFromServer(list);
    moreGamesEnable_ = !list.games.empty();
    if (moreGamesEnable_) {
        moreGamesAppList_ = list.pairs;
    } else {
        moreGames_.hide();
    }
}

void ClientSession::startListWindow() {
    listThrottle_ = Throttle::waiting;
    scope_.after(listWindow, [this] {
        // An answer within the window stands; silence frees the throttle for the next
        // showMoreGames().
        if (listThrottle_ != Throttle::answered) {
            listThrottle_ = Throttle::free;
        }
    });
}

void ClientSession::getMoreApps() {
    protocol_.getMoreApps([this](const std::string& text) {
        // Set before the text is examined, so an unusable answer also ends the asking.
        listThrottle_ = Throttle::answered;
        protocol_.debugLog("\t\t[++++++++ANSWER FROM  SERVER]:getMoreApps:" + text);
        const auto answer = LooseJson::parse(text);
        if (!answer["games"].isArray()) {
            protocol_.log("NimBrel.getMoreApps: " + text);
            return;
        }
        const auto list = GameList::read(answer);
        moreGamesAppList_ = list.pairs;
        moreGames_.newGamesListFromServer(list);
    });
}

void ClientSession::moreAppClicked(const GameInfo& game) {
    context_.events.dispatchEvent(ClientNames::MOREAPPS_CLICKED);
    context_.device.system.openLink(game.marketUrl);
    protocol_.moreAppSendClick(game.key);
}

void ClientSession::interstitialClicked(const PromotedGame& game) {
    context_.events.dispatchEvent(ClientNames::INTERSTITIAL_CLICKED);
    context_.device.system.openLink(game.marketUrl);
    protocol_.interstitialClick(game);
}

void ClientSession::keyPressed(Event& event) {
    // The back key's default is held off even with no list open. The event is stopped only when
    // hide() returns true; otherwise it goes on to the game's handlers.
    if (event.key == Key::back) {
        event.preventDefault();
    }
    if ((event.key == Key::back || event.key == Key::menu) && moreGames_.hide()) {
        event.stop();
    }
}

}  // namespace whisk
