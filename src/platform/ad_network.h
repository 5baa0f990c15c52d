// An advertising network. Its notices come later, never from inside a call, and end with the slot or view
// that they belong to. A full-screen ad takes the foreground from the game for as long as it shows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/task.h"

namespace whisk {

enum class AdKind { interstitial, rewardedVideo, rewardedInterstitial };
enum class ContentRating { unspecified, G, PG, T, MA };
enum class BannerEdge { top, bottom };

/// Holds for the requests of every slot.
struct AdConfiguration {
    ContentRating maxContentRating = ContentRating::unspecified;
    bool underAgeOfConsent = false;
    bool childDirected = false;
    std::vector<std::string> testDevices;
};

struct AdRequest {
    bool nonPersonalised = false;
};

struct AdReward {
    int amount = 0;
    std::string type;
};

/// A banner is `shown` and `dismissed` when the player follows it and comes back.
struct AdNotices {
    Callback loaded = [] {};
    std::function<void(int code)> loadFailed = [](int) {};
    std::function<void(int code)> showFailed = [](int) {};
    Callback shown = [] {};
    /// Comes before `dismissed`.
    std::function<void(const AdReward&)> rewarded = [](const AdReward&) {};
    Callback dismissed = [] {};
};

/// Holds one full-screen ad at a time.
class AdSlot {
public:
    virtual ~AdSlot() = default;

    /// Throws a `std::runtime_error` when the load cannot even start.
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    /// Uses the loaded ad up, whether it then shows or fails.
    virtual void show() = 0;
};

/// A banner that adapts its size to the screen.
class AdBannerView {
public:
    /// In device pixels.
    struct Size {
        int width = 0;
        int height = 0;
    };

    virtual ~AdBannerView() = default;

    virtual void load(const AdRequest& request) = 0;
    virtual Size size() const = 0;
    /// In the middle of that edge.
    virtual void place(BannerEdge edge) = 0;
    virtual void setVisible(bool visible) = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// Chooses AdMob among the networks that the device can serve. It sends nothing anywhere.
    virtual void selectAdMob() = 0;
    virtual Handle initialise(Callback initialised) = 0;
    virtual bool supports(AdKind kind) const = 0;
    virtual void configure(const AdConfiguration& configuration) = 0;

    virtual std::unique_ptr<AdSlot> createSlot(AdKind kind, const std::string& unit, AdNotices notices) = 0;
    virtual std::unique_ptr<AdBannerView> createBanner(const std::string& unit, AdNotices notices) = 0;
};

}  // namespace whisk
