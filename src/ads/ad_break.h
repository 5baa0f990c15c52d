// How the game pauses for an ad: it falls silent, keeps the resume panel shut, asks for the ad, and comes
// back when the ad is closed or refused. It outlives the screens, so the sound returns even if the caller has
// gone.
#pragma once

#include <functional>
#include <memory>

#include "runtime/scope.h"

namespace whisk {

class AdMobAsV3;
class GameHost;

/// Give each handle to `Scope::own`. `then` may run before the call returns.
class AdBreak {
public:
    AdBreak(GameHost& host, AdMobAsV3& adMob);

    /// Behind the loading overlay. Where no ad can be asked for, `then` runs at once. It takes the place of
    /// an earlier request.
    Handle interstitial(Callback then = [] {});
    /// Where no ad can be asked for, or one is under way, nothing happens and `then` never runs.
    Handle rewarded(std::function<void(bool earned)> then);

private:
    struct Caller : Task {
        Callback then;
    };

    Handle begin(EventType closed, Callback then);
    void end();

    GameHost& host_;
    AdMobAsV3& adMob_;
    std::shared_ptr<Caller> caller_;
    Scope scope_;
};

}  // namespace whisk
