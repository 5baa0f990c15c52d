// Asks the player for a rating: through the store's in-app review while this version's budget for that
// lasts, then through the rating service's own dialog. Without a rating service it never asks, and
// answers every question with false.
#pragma once

#include <optional>
#include <string>

#include "platform/rating.h"
#include "runtime/scope.h"
#include "runtime/singleton.h"

namespace whisk {

class GameHost;
class Store;

struct RateBoxOptions {
    std::optional<std::string> appId;
    /// Each stands in where the string tables have no text.
    RatingTexts texts{.title = "RATE US",
                      .message = "Rate and/or Comment this game if you like it!",
                      .rate = "Rate Now",
                      .later = "Not Now",
                      .never = "Don't ask again"};
    int numberBeforeRating = 2;           ///< launches
    int numberTimeAfterTriggerEvent = 1;  ///< significant events
    int numberDayBeforeRating = -1;       ///< -1: no minimum
    int numberDayBeforeRatingAskAgain = 1;
};

class RateBoxExample : public EventDispatcher, public Singleton<RateBoxExample> {
public:
    static constexpr EventType didRate = "didRate";
    static constexpr EventType reviewLimitReached = "reviewLimitReached";

    // In-app reviews that one version of the game may ask for.
    static constexpr int LIMIT_INAPP_REVIEW_IOS = 4;
    static constexpr int LIMIT_INAPP_REVIEW_GOOGLE = 2;

    explicit RateBoxExample(GameHost& host, const RateBoxOptions& options = {});

    /// The last box built, if it has a rating service.
    static RateBoxExample* ins();

    bool areRatingConditionsMet() const;
    void incrementEventCounter();
    bool didRateCurrentVersion() const;
    /// Whether the rate-us button should go. On Google Play that is before the budget is spent.
    bool isRatingControllerLimitReached() const;
    void showRatingDialog();
    /// No store has such a view any more.
    void enableInlineStoreView() {}

private:
    void configureService(const RateBoxOptions& options);
    void listenToService();
    int reviewCount() const;
    int reviewBudget() const;
    void requestInAppReview();
    void onRateChosen();

    GameHost& host_;
    Rating* service_;
    Store* counters_ = nullptr;  ///< there whenever the service is
    Handle reviewTimer_;
    Scope scope_;
};

}  // namespace whisk
