// What the slots of the ad wrapper share: the network, the way to a request, the gates and the one wait
// timer.
#pragma once

#include "ads/ad_events.h"
#include "ads/ad_requests.h"
#include "runtime/scope.h"

namespace whisk {

class GameHost;

class AdContext {
public:
    /// How long the player is left in peace after coming back to the game.
    static constexpr Milliseconds ACTIVATE_TIME_DELAY = 7000;
    static constexpr Milliseconds ACTIVATE_TIME_DELAY_REWARD = 2000;

    AdContext(GameHost& gameHost, const BootUp& gate, AdEvents& events);

    Stage& stage() const { return scope_.stage(); }
    void send(EventType type) { events_.dispatchEvent(type); }

    bool supports(AdKind kind) const { return network != nullptr && network->supports(kind); }
    AdRequest buildAdRequest() { return requests_.buildAdRequest(*network); }
    /// Throws a `std::runtime_error` when the load cannot start, as on a slot that does not exist.
    void startLoad(AdSlot* slot);
    /// It has an ad, ads are allowed, and more than `delay` has passed since the last activation.
    bool mayShow(const AdSlot* slot, Milliseconds delay) const;

    /// Takes the place of a wait under way.
    void startWaitTimer(Milliseconds period, Callback tick);
    void stopWaitTimer() { timer_.cancel(); }
    bool waitTimerRunning() const { return timer_.active(); }
    /// Tells whoever waits that no ad will come.
    void endWaitWithoutAd();

    GameHost& host;
    /// None on a device without ads.
    AdNetwork* const network;
    /// Ads may show, and the interstitial may load.
    bool showAds = true;
    /// The application is in the background.
    bool deactivateMode = false;
    /// The start of the process counts as an activation.
    Milliseconds timerLastActivate = 0;

private:
    AdEvents& events_;
    AdRequests requests_;
    Scope scope_;
    Handle timer_;
};

}  // namespace whisk
