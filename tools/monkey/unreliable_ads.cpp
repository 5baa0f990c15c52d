/*
 * Wraps each ad slot of another network so that, in failing weather, loads come late, fail, get no
 * answer or throw, and shows come late or fail. The wrapper is made first and the inner slot
 * second, because the inner slot's notices run through the wrapper before they reach the game. All
 * slots share one AdWeather, which holds the switch, the dice and the count of rewards.
 */
#include "unreliable_ads.h"

#include <stdexcept>
#include <utility>

namespace whisk {
namespace {

constexpr int errorCode = 3;
constexpr int longestLoad = 20'000;
constexpr int longestShow = 500;

class UnreliableSlot : public AdSlot {
public:
    UnreliableSlot(Stage& stage, AdWeather& weather, AdNotices notices)
        : weather_(weather), notices_(std::move(notices)), scope_(stage) {}

    /// The game's notices, by way of the count of rewards.
    AdNotices countingNotices() {
        // Starts as a copy, so that the notices not replaced below go straight to the game.
        AdNotices counting = notices_;
        counting.loaded = [this] {
            usedUp_ = false;
            notices_.loaded();
        };
        counting.rewarded = [this](const AdReward& reward) {
            rewarded_ = true;
            notices_.rewarded(reward);
        };
        counting.dismissed = [this] {
            // The exchange clears the flag, so one reward counts once, and only when its ad
            // closes.
            weather_.rewardsGiven += std::exchange(rewarded_, false) ? 1 : 0;
            notices_.dismissed();
        };
        return counting;
    }

    void passOnTo(std::unique_ptr<AdSlot> slot) { slot_ = std::move(slot); }

    void load(const AdRequest& request) override {
        enum class Load { good, slow, failing, silent, throwing };
        // A failing load is at best slow, since good is not among the picks.
        const Load load = weather_.failing
                              ? weather_.dice.pick({Load::slow, Load::failing, Load::silent, Load::throwing})
                              : Load::good;
        switch (load) {
            case Load::good:
                slot_->load(request);
                break;
            case Load::slow:
                scope_.after(weather_.dice.between(0, longestLoad),
                             [this, request] { slot_->load(request); });
                break;
            case Load::failing:
                scope_.after(0, [this] { notices_.loadFailed(errorCode); });
                break;
            case Load::silent:
                break;
            case Load::throwing:
                throw std::runtime_error("the load would not start");
        }
    }

    // A shown slot counts as empty at once, even while its delayed show is still waiting, until
    // the inner slot reports another load.
    bool isLoaded() const override { return !usedUp_ && slot_->isLoaded(); }

    void show() override {
        usedUp_ = true;
        if (!weather_.failing) {
            slot_->show();
            return;
        }
        const Milliseconds delay = weather_.dice.between(0, longestShow);
        if (weather_.dice.oneIn(2)) {
            scope_.after(delay, [this] { slot_->show(); });
        } else {
            scope_.after(delay, [this] { notices_.showFailed(errorCode); });
        }
    }

private:
    AdWeather& weather_;
    AdNotices notices_;
    std::unique_ptr<AdSlot> slot_;
    bool usedUp_ = false;
    bool rewarded_ = false;
    // Declared last and so destroyed first, before the slot and the notices that its delayed
    // callbacks use.
    Scope scope_;
};

}  // namespace

std::unique_ptr<AdSlot> UnreliableAds::createSlot(AdKind kind, const std::string& unit, AdNotices notices) {
    auto slot = std::make_unique<UnreliableSlot>(stage_, weather_, std::move(notices));
    slot->passOnTo(network_.createSlot(kind, unit, slot->countingNotices()));
    return slot;
}

}  // namespace whisk
