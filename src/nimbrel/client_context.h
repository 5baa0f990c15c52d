// What every part of the cross-promotion client stands on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/event.h"

namespace whisk {

struct Device;
class Stage;

enum class Right { storage, createPersonalisedAds, selectPersonalisedAds, measureAdPerformance };

/// What the client may know and do. It asks anew at every request, read and write.
class ClientConsent {
public:
    virtual ~ClientConsent() = default;

    virtual bool has(Right right) const = 0;
    virtual std::string contentRating() const = 0;
    /// The device's unique identifier.
    virtual std::optional<std::string> trackingId() const = 0;
    virtual std::optional<std::string> advertiserId() const = 0;
    virtual bool interestBasedAds() const = 0;

    /// The identifier as it may be sent: none without the right to measure.
    std::optional<std::string> getGUID() const {
        return has(Right::measureAdPerformance) ? trackingId() : std::nullopt;
    }
};

/// The names by which the game knows the client's events and its folder.
struct ClientNames {
    static constexpr EventType MOREAPPS_CLICKED = "moreAppsClicked";
    static constexpr EventType MOREAPPS_DISMISSED = "moreAppsDismissed";
    static constexpr EventType BANNER_CLICKED = "bannerClicked";
    static constexpr EventType INTERSTITIAL_CLICKED = "interstitialClicked";
    static constexpr EventType INTERSTITIAL_DISPLAYED = "interstitialDisplayed";
    static constexpr EventType INTERSTITIAL_DISMISSED = "interstitialDismissed";

    static constexpr std::string_view STORAGE_DIRECTORY = "tolvane";
};

struct ClientContext {
    Stage& stage;
    Device& device;
    const ClientConsent& consent;
    EventDispatcher& events;
};

}  // namespace whisk
