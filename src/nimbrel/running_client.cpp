/*
 * Runs the client once it has started: it asks for authorisation, shares the answer out among the
 * banner, the full-screen promotion and the list of games, and turns their taps into an event, an
 * opened link and a report. Two throttles space the requests out. getAuthLoaded_ is freed when its
 * window ends, answered or not; moreGameListloaded_ is freed only if nothing has arrived by then.
 * Every request and log line goes through protocol_.
 */
#include "nimbrel/running_client.h"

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

// Counted from the request and not from the answer.
constexpr Milliseconds authWindow = 6000;
constexpr Milliseconds listWindow = 1500;
/// Ahead of the game's own handlers, so that the back key closes the list and not the game.
constexpr int earlyPriority = 100;

}  // namespace

RunningClient::RunningClient(const ClientContext& context, const NimBrel::Options& options,
                             const StorageInstalledGames& registry)
    : context_(context),
      protocol_(context, options.key, context.consent.contentRating(), registry),
      extension_(context.device),
      interstitialAds_(context, std::bind_front(&RunningClient::interstitialClicked, this)),
      moreGamesApp_(context, options.key, std::bind_front(&RunningClient::moreAppClicked, this)),
      banner_(context, protocol_, options.bannerVersion, options.bannerAlign),
      moreGamesEnable_(moreGamesApp_.getGameInfo(0) != nullptr),
      scope_(context.stage) {
    protocol_.log("\t\t+++INIT [v3.7]");
    // The first authorisation goes the same way as the later ones, so a network change right after
    // the start does not ask twice.
    getAuthHnd();
    if (auto* network = context.device.reachability) {
        scope_.own(network->listenForChanges([this] { hndNewWork(); }));
    } else {
        protocol_.log("ERROR:: could not instantiate hndNewWork");
    }
    // A failing extension is only logged; the rest of the client runs without it, and vendorId()
    // has its own fallback.
    try {
        extension_.init();
    } catch (const std::exception& failure) {
        protocol_.log(fmt::format("ERROR::{}", failure.what()));
    }
    // The authorisation's answer usually brings the list along, so it gets this long before
    // showMoreGamesApp() asks for the list by itself.
    startListWindow();

    auto& stage = context.stage;
    scope_.listen(
        stage, events::deactivate, [this](Event&) { banner_.setInBackground(true); }, earlyPriority);
    scope_.listen(
        stage, events::activate, [this](Event&) { banner_.setInBackground(false); }, earlyPriority);
    scope_.listen(stage, events::keyDown, this, &RunningClient::keyPressed, earlyPriority);
}

void RunningClient::hndNewWork() {
    protocol_.debugLog("[NTWORK EVENT]:");
    getAuthHnd();
}

void RunningClient::showMoreGamesApp() {
    // What is at hand is shown at once, without waiting for this request. Its answer is merged
    // into the open list later.
    if (moreGameListloaded_ == Throttle::free) {
        startListWindow();
        getMoreApps();
    }
    if (moreGamesEnable_) {
        moreGamesApp_.show();
        protocol_.moreAppSendImpressions(moreGamesAppList_);
    }
}

void RunningClient::showInterstitialAds(Milliseconds delay) {
    interstitialAds_.show(delay);
    // Only what comes on screen is announced: the game waits for its dismissal before it lets the resume
    // panel open again.
    const auto& promotion = interstitialAds_.promotion();
    if (!promotion) {
        return;
    }
    context_.events.dispatchEvent(ClientNames::INTERSTITIAL_DISPLAYED);
    // The report's answer brings the next promotions. Any result but "ok" leaves the present ones
    // in place.
    protocol_.interstitialSendImpressions(promotion->game, [this](const std::string& text) {
        if (const auto answer = LooseJson::parse(text); answer["result"].text() == "ok") {
            interstitialAds_.newGamesListFromServer(answer["interstitials"], false);
        }
    });
}

void RunningClient::showBanner(Node& host, const BannerSlot& slot) {
    // Taking down a banner that is up also closes the list of games, if that is open.
    if (banner_.isUp()) {
        hideBannerAndList();
    }
    banner_.show(host, slot);
}

void RunningClient::hideBannerAndList() {
    moreGamesApp_.hide();
    banner_.hide();
}

void RunningClient::getAuthHnd() {
    protocol_.debugLog(fmt::format("[getAuthHnd]: {}", static_cast<int>(getAuthLoaded_)));
    // A call inside the window is dropped and not put off: of network changes at 0, 2000 and 7000
    // milliseconds, the first and the last lead to a request.
    if (getAuthLoaded_ == Throttle::free) {
        getAuthLoaded_ = Throttle::waiting;
        scope_.after(authWindow, [this] { getAuthLoaded_ = Throttle::free; });
        getAuth();
    }
}

void RunningClient::getAuth() {
    const auto& consent = context_.consent;
    const bool storing = consent.has(Right::storage);
    const std::string udid = consent.trackingId().value_or("");
    // `stored` is what the store held before this call. Without the right to storage it is neither
    // read nor written.
    const auto stored = storing ? registerDevice(udid) : std::nullopt;
    protocol_.debugLog("Advertiser Id : " + masked(consent.advertiserId()));
    protocol_.debugLog("Device Id : " + vendorId());
    protocol_.debugLog("UDID : " + masked(stored));
    protocol_.debugLog("UDID AFTER : " + masked(storing ? udid : stored));
    protocol_.debugLog(fmt::format("IBA : {}", consent.interestBasedAds()));
    // True only for the first registration: with storage allowed and nothing stored it is an
    // install, at the next start the id is found and it is not. Without the right there is no
    // telling, and the answer is false.
    const bool install = storing && !stored;
    protocol_.getAuth(install, std::bind_front(&RunningClient::authAnswered, this));
}

std::optional<std::string> RunningClient::registerDevice(const std::string& udid) {
    Data data(context_.device.stores);
    auto stored = data.load("UDID");
    // An empty optional differs from any text, so this covers the first save as well as a changed
    // id.
    if (stored != udid) {
        data.save("UDID", udid);
    }
    if (!stored) {
        protocol_.log("Registered Device");
    }
    return stored;
}

// The id is wanted only for the log, so a failure here must not keep getAuth() from sending its
// request.
std::string RunningClient::vendorId() {
    try {
        return masked(extension_.service().uniqueId());
    } catch (const std::exception&) {
        return "unknown";
    }
}

void RunningClient::authAnswered(const std::string& text) {
    // Once an answer has been taken, another one is ignored until the window's end frees the
    // throttle.
    if (getAuthLoaded_ == Throttle::answered) {
        return;
    }
    // Set before the text is read, so a broken or refused answer also counts. The next attempt has
    // to wait for the window to end.
    getAuthLoaded_ = Throttle::answered;
    const auto answer = LooseJson::parse(text);
    if (!answer.present()) {
        return;
    }
    // Comes before the banner takes the answer, because the reports and clicks of its icons carry
    // the master id.
    protocol_.setMasterId(answer["master_id"].integer());
    if (!answer["success"].truthy()) {
        protocol_.log("Cant't load the NimBrel API. Put a correct game key.");
        return;
    }
    banner_.takeAuthorisation(answer);
    // A successful authorisation settles the question of the list even if it holds no "moreapps";
    // showMoreGamesApp() then asks no more by itself.
    moreGameListloaded_ = Throttle::answered;
    interstitialAds_.newGamesListFromServer(answer["interstitials"]);
    if (!answer["moreapps"].present()) {
        return;
    }
    const auto list = GameList::read(answer["moreapps"]);
    moreGamesApp_.newGamesListFromServer(list);
    moreGamesEnable_ = !list.games.empty();
    if (moreGamesEnable_) {
        moreGamesAppList_ = list.pairs;
    } else {
        // The server has no games to offer now, so a list that is open on older ones is closed.
        moreGamesApp_.hide();
    }
}

void RunningClient::startListWindow() {
    moreGameListloaded_ = Throttle::waiting;
    scope_.after(listWindow, [this] {
        // An answer within the window must not be undone by the timer. One that comes later still
        // sets the throttle to answered.
        if (moreGameListloaded_ != Throttle::answered) {
            moreGameListloaded_ = Throttle::free;
        }
    });
}

void RunningClient::getMoreApps() {
    protocol_.getMoreApps([this](const std::string& text) {
        moreGameListloaded_ = Throttle::answered;
        protocol_.debugLog("\t\t[++++++++ANSWER FROM  SERVER]:getMoreApps:" + text);
        const auto answer = LooseJson::parse(text);
        // An answer without an array of games leaves the list and its pairs as they were.
        if (!answer["games"].isArray()) {
            protocol_.log("NimBrel.getMoreApps: " + text);
            return;
        }
        const auto list = GameList::read(answer);
        moreGamesAppList_ = list.pairs;
        moreGamesApp_.newGamesListFromServer(list);
    });
}

void RunningClient::moreAppClicked(const GameInfo& game) {
    // The event goes first, as opening the link may put the game in the background.
    context_.events.dispatchEvent(ClientNames::MOREAPPS_CLICKED);
    context_.device.system.openLink(game.marketUrl);
    protocol_.moreAppSendClick(game.key);
}

void RunningClient::interstitialClicked(const PromotedGame& game) {
    context_.events.dispatchEvent(ClientNames::INTERSTITIAL_CLICKED);
    context_.device.system.openLink(game.marketUrl);
    protocol_.interstitialClick(game);
}

void RunningClient::keyPressed(Event& event) {
    if (event.key == Key::back) {
        event.preventDefault();
    }
    // hide() stands last so that it runs for these two keys alone. It is true only when the list
    // was open; otherwise the event goes on to the game's own handlers.
    if ((event.key == Key::back || event.key == Key::menu) && moreGamesApp_.hide()) {
        event.stop();
    }
}

}  // namespace whisk
