// The app-rating service: it knows when a player may be asked for a rating, and how to ask.
#pragma once

#include <string>

#include "runtime/event.h"

namespace whisk {

enum class InstallerStore { unknown, amazon, googlePlay, appStore, other };

struct RatingTexts {
    std::string title;
    std::string message;
    std::string rate;
    std::string later;
    std::string never;
};

struct RatingSettings {
    bool automaticPrompt = true;
    int launchesUntilPrompt = 0;
    int daysUntilPrompt = 0;  ///< -1: no minimum
    int daysBeforeReminding = 0;
    int significantEventsUntilPrompt = 0;
    RatingTexts texts;
};

class Rating : public EventDispatcher {
public:
    enum class Implementation { android, ios };

    // Its notifications.
    static constexpr EventType rateChosen = "rateChosen";
    static constexpr EventType laterChosen = "laterChosen";
    static constexpr EventType neverChosen = "neverChosen";
    static constexpr EventType dialogShown = "dialogShown";
    static constexpr EventType inAppReviewFinished = "inAppReviewFinished";

    virtual InstallerStore installerStore() const = 0;
    /// The game's identifier in the store, for one of the service's two implementations.
    virtual void setApplicationId(const std::string& id, Implementation implementation) = 0;
    /// Has the service look that identifier up by itself.
    virtual void retrieveApplicationId() = 0;
    virtual void configure(const RatingSettings& settings) = 0;

    virtual void applicationLaunched() = 0;
    virtual void significantEvent() = 0;
    virtual bool conditionsMet() const = 0;

    /// The service's own dialog, with the configured texts.
    virtual void showRatingDialog() = 0;
    /// The store's own sheet. Whether it appears, and what the player does there, is never told.
    virtual bool inAppReviewSupported() const = 0;
    virtual void requestInAppReview() = 0;
};

}  // namespace whisk
