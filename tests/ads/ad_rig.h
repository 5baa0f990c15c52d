// The ad wrapper by itself, behind a gate that a returning player has passed, on the fake network.
#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "ads/ad_mob_as_v3.h"
#include "support/consent_player.h"
#include "support/test_gate.h"

namespace whisk {

class AdRig : public TestGate {
public:
    AdOptions options{.android = {.interstitial = "between", .reward = "reward"},
                      .rewardOverwriteByInterstitial = true};

    AdRig() { fake().ads.offerEverything(); }

    /// Returns with the first ads loaded, early in the process.
    void begin(StoreTable consent = {}) {
        seedConsent(fake(), std::move(consent));
        start();
        ads_.emplace(host(), gate(), options);
        advanceTicks(2);
        for (const EventType type :
             {"FAILED_LOAD", "SCREEN_PRESENTED", "SCREEN_DISMISSED", "TIMER_ENDED", "DESTROY_BANNER",
              "REWARDED_RECEIVED", "REWARDED_OPENED", "REWARDED_REWARDED", "REWARDED_CLOSED",
              "REWARDED_INT_RECEIVED", "REWARDED_INT_OPENED", "REWARDED_INT_REWARDED", "REWARDED_INT_CLOSED",
              "REWARDED_INT_FAILED_LOAD"}) {
            ads_->addEventListener(type, [this](Event& event) {
                heard_ += (heard_.empty() ? "" : " ") + std::string(event.type);
            });
        }
    }

    /// The same, and then lets the quiet time after the start pass.
    void beginAndSettle() {
        begin();
        advance(AdContext::ACTIVATE_TIME_DELAY);
    }

    AdMobAsV3& ads() { return *ads_; }
    FakeAdSlot& slot(AdKind kind) { return fake().ads.slot(kind); }
    /// The wrapper's events since the last call, parted by blanks.
    std::string heard() { return std::exchange(heard_, {}); }

private:
    std::optional<AdMobAsV3> ads_;
    std::string heard_;
};

}  // namespace whisk
