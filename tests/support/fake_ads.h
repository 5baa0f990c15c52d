// An ad network that a test scripts. It starts without any kind of ad, so that every request fails at once
// and holds up no test of something else; `offerEverything` changes that.
#pragma once

#include <map>
#include <set>

#include "platform/ad_network.h"
#include "platform/sample/later.h"

namespace whisk {

/// The test plays the network's part through `notices`.
class FakeAdSlot : public AdSlot {
public:
    enum class Answer { ad, error, silence, exception };

    FakeAdSlot(std::string slotUnit, AdNotices slotNotices, Answer firstAnswer, Later& later)
        : unit(std::move(slotUnit)), notices(std::move(slotNotices)), answer(firstAnswer), later_(later) {}
    ~FakeAdSlot() override { pending_.cancel(); }

    void load(const AdRequest& request) override;
    bool isLoaded() const override { return loaded; }
    void show() override;

    std::string unit;
    AdNotices notices;
    Answer answer;  ///< to a load
    bool loaded = false;
    std::vector<AdRequest> requests;
    int shows = 0;

private:
    Later& later_;
    Handle pending_;
};

class FakeAdBanner : public AdBannerView {
public:
    explicit FakeAdBanner(AdNotices bannerNotices) : notices(std::move(bannerNotices)) {}

    void load(const AdRequest& /*request*/) override { ++loads; }
    Size size() const override { return {.width = 320, .height = 50}; }
    void place(BannerEdge at) override { edge = at; }
    void setVisible(bool shown) override { visible = shown; }

    AdNotices notices;
    int loads = 0;
    BannerEdge edge = BannerEdge::top;
    bool visible = false;
};

class FakeAdNetwork : public AdNetwork {
public:
    void offerEverything() {
        kinds = {AdKind::interstitial, AdKind::rewardedVideo, AdKind::rewardedInterstitial};
    }
    /// The last one made of that kind. The game owns it.
    FakeAdSlot& slot(AdKind kind) { return *slots.at(kind); }

    void selectAdMob() override {}
    Handle initialise(Callback initialised) override;
    bool supports(AdKind kind) const override { return kinds.contains(kind); }
    void configure(const AdConfiguration& given) override { configuration = given; }
    std::unique_ptr<AdSlot> createSlot(AdKind kind, const std::string& unit, AdNotices notices) override;
    std::unique_ptr<AdBannerView> createBanner(const std::string& unit, AdNotices notices) override;

    std::set<AdKind> kinds;
    /// How new slots answer a load.
    FakeAdSlot::Answer answer = FakeAdSlot::Answer::ad;

    int initialisations = 0;
    AdConfiguration configuration;
    std::map<AdKind, FakeAdSlot*> slots;
    Later later;
};

}  // namespace whisk
