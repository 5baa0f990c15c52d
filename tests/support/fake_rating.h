// A rating service that shows nothing and counts. A test answers its dialog with `dispatchEvent`.
#pragma once

#include <optional>

#include "platform/rating.h"

namespace whisk {

// Nothing ties the recorded calls to the answers: a test sets the fields for the queries by hand
// and reads the rest back afterwards.
class FakeRating : public Rating {
public:
    InstallerStore store = InstallerStore::unknown;
    bool hasInAppReview = false;
    bool promptIsDue = false;

    // Stays empty until `setApplicationId` is called, so a test can tell no choice from any
    // choice.
    std::optional<Implementation> chosenImplementation;
    RatingSettings settings;
    int launches = 0;
    int significantEvents = 0;
    int dialogs = 0;
    int inAppReviews = 0;

    InstallerStore installerStore() const override { return store; }
    void setApplicationId(const std::string& /*id*/, Implementation implementation) override {
        chosenImplementation = implementation;
    }
    void retrieveApplicationId() override {}
    // Keeps the last settings only; an earlier call leaves no trace.
    void configure(const RatingSettings& newSettings) override { settings = newSettings; }
    void applicationLaunched() override { ++launches; }
    void significantEvent() override { ++significantEvents; }
    // The counts play no part here: after ten launches this is still false unless the test has set
    // `promptIsDue`.
    bool conditionsMet() const override { return promptIsDue; }
    void showRatingDialog() override { ++dialogs; }
    bool inAppReviewSupported() const override { return hasInAppReview; }
    void requestInAppReview() override { ++inAppReviews; }
};

}  // namespace whisk
