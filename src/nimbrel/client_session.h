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

class ClientSession {
public:
    ClientSession(const ClientContext& context, const NimBrel::Options& options,
                  const StorageInstalledGames& registry);

    void networkChanged();
    void showMoreGames();
    void showInterstitial(Milliseconds delay);
    void showBanner(Node& host, const BannerSlot& slot);
    void hideBannerAndList();

private:
    /// Where a request stands that may go out only once in a while. The numbers show in the log.
    enum class Throttle { waiting = -1, free = 0, answered = 1 };

    void getAuthHnd();
    void getAuth();
    /// True when the device was not registered before.
    bool registerDevice();
    std::string vendorId();
    void authAnswered(const std::string& text);
    void startListWindow();
    void getMoreApps();
    void moreAppClicked(const GameInfo& game);
    void interstitialClicked(const PromotedGame& game);
    void keyPressed(Event& event);

    ClientContext context_;
    Protocol protocol_;
    extension::Service extension_;
    InterstitialAds interstitial_;
    MoreGamesApp moreGames_;
    PromotionBanner banner_;
    Throttle authThrottle_ = Throttle::free;
    Throttle listThrottle_ = Throttle::waiting;
    bool moreGamesEnable_;
    std::string moreGamesAppList_;  ///< the pairs of the last list that came from the server in this run
    Scope scope_;
};

}  // namespace whisk
