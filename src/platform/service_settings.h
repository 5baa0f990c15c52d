// What the maker sets for the services around the game. The defaults suit the sample services.
#pragma once

#include <string>
#include <vector>

namespace whisk {

/// The ad network's unit for each slot; an empty one leaves the slot unconfigured.
struct AdUnits {
    std::string banner;
    std::string interstitial;
    std::string reward;
    std::string rewardInterstitial;
};

struct ServiceSettings {
    /// Base addresses, ending in "/". By the time the game runs, one that was not set is a sample server's.
    std::string consentUrl;
    std::string promotionUrl;
    /// Names this game to the cross-promotion server: 32 hexadecimal digits.
    std::string gameKey = "0123456789abcdef0123456789abcdef";
    /// Sets up the app group: eight digits.
    std::string appGroupKey = "12345678";

    AdUnits androidUnits{.interstitial = "sample/interstitial", .reward = "sample/reward"};
    AdUnits iosUnits;
    /// The ad network's own units for its test mode.
    AdUnits androidTestUnits{"test/banner", "test/interstitial", "test/reward", "test/reward-interstitial"};
    AdUnits iosTestUnits = androidTestUnits;
    /// Devices that only ever get test ads.
    std::vector<std::string> testDevices;
};

}  // namespace whisk
