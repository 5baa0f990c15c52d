// An ad network that fails in every way that its interface allows, and otherwise passes on to another.
#pragma once

#include "dice.h"
#include "platform/ad_network.h"
#include "runtime/scope.h"

namespace whisk {

/// Outlives the networks of the single starts.
struct AdWeather {
    Dice& dice;
    bool failing = false;
    /// Ads that were watched to their reward and then closed.
    int rewardsGiven = 0;
};

class UnreliableAds : public AdNetwork {
public:
    UnreliableAds(Stage& stage, AdNetwork& network, AdWeather& weather)
        : stage_(stage), network_(network), weather_(weather) {}

    void selectAdMob() override { network_.selectAdMob(); }
    Handle initialise(Callback initialised) override { return network_.initialise(std::move(initialised)); }
    bool supports(AdKind kind) const override { return network_.supports(kind); }
    void configure(const AdConfiguration& configuration) override { network_.configure(configuration); }

    std::unique_ptr<AdSlot> createSlot(AdKind kind, const std::string& unit, AdNotices notices) override;
    std::unique_ptr<AdBannerView> createBanner(const std::string& unit, AdNotices notices) override {
        return network_.createBanner(unit, std::move(notices));
    }

private:
    Stage& stage_;
    AdNetwork& network_;
    AdWeather& weather_;
};

}  // namespace whisk
