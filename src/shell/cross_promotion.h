// The game's side of the cross-promotion client: it owns the client, and keeps sound, the ad banner and the
// resume panel in step with the promotions and with the player's trips to the store.
#pragma once

#include <functional>
#include <memory>

#include "nimbrel/gate_consent.h"
#include "runtime/scope.h"

namespace whisk {

class AppGroup;
class GameHost;
struct GateFollowers;
class NimBrel;

class CrossPromotion {
public:
    /// `resumeOn` tells whether the resume panel is open, which brings the sound back itself.
    CrossPromotion(GameHost& host, std::function<bool()> resumeOn);
    ~CrossPromotion();

    NimBrel& client() const { return *client_; }
    /// Fills in what the start-up gate sets going here.
    void follow(GateFollowers& followers);

    void nimbrelMoreGames();
    /// Brings the full-screen promotion, if one is at hand.
    void recipeEnded();

private:
    /// A game was picked from the list, a banner or the interstitial.
    void storeOpens(Event& event);
    /// The link was refused, or opened behind the game: no return will come to end the silence.
    void storeStaysAway();
    void nimMoreAppsDismissed(Event& event);
    void nimInterstitialsDisplayed(Event& event);
    void nimInterstitialsDismissed(Event& event);
    void awaitReturn();
    void nimbrelOnActivate();

    GameHost& host_;
    std::function<bool()> resumeOn_;
    GateConsent consent_;
    std::shared_ptr<AppGroup> appGroup_;
    std::unique_ptr<NimBrel> client_;
    /// The player has left through a promotion's link, and the sound is off until they are back.
    bool nimBrelOutClick_ = false;
    Scope scope_;
    Scope untilStoreShows_;
};

}  // namespace whisk
