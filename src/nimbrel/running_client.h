// The client from its start on: it gets its authorisation, hands what the server sends to the three views,
// and reports what the player sees and presses.
#pragma once

#include "nimbrel/banner/promotion_banner.h"
#include "nimbrel/extension/nimbrel.h"
#include "nimbrel/interstitial/interstitial_ads.h"
#include "nimbrel/more_games/more_games_app.h"
#include "nimbrel/nimbrel.h"
#include "nimbrel/protocol.h"

namespace whisk {

class RunningClient {
public:
    RunningClient(const ClientContext& context, const NimBrel::Options& options,
                  const StorageInstalledGames& registry);

    void hndNewWork();
    void showMoreGamesApp();
    void showInterstitialAds(Milliseconds delay);
    void showBanner(Node& host, const BannerSlot& slot);
    void hideBannerAndList();
    void getMoreApps();

    bool moreGamesEnable() const { return moreGamesEnable_; }

private:
    /// Where a request stands that may go out only once in a while. The numbers show in the log.
    enum class Throttle { waiting = -1, free = 0, answered = 1 };

    void getAuthHnd();
    void getAuth();
    /// Gives the identifier that was stored before; none when the device was not registered.
    std::optional<std::string> registerDevice(const std::string& udid);
    std::string vendorId();
    void authAnswered(const std::string& text);
    void startListWindow();
    void moreAppClicked(const GameInfo& game);
    void interstitialClicked(const PromotedGame& game);
    void keyPressed(Event& event);

    ClientContext context_;
    Protocol protocol_;
    extension::Service extension_;
    InterstitialAds interstitialAds_;
    MoreGamesApp moreGamesApp_;
    PromotionBanner banner_;
    Throttle getAuthLoaded_ = Throttle::free;
    Throttle moreGameListloaded_ = Throttle::waiting;
    bool moreGamesEnable_;
    std::string moreGamesAppList_;  ///< the pairs of the last list that came from the server in this run
    Scope scope_;
};

}  // namespace whisk
