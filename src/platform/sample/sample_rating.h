// A rating service for a device without a store: it keeps real counts and shows a real dialog, but a rating
// goes nowhere.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/rating.h"
#include "runtime/scope.h"

namespace whisk {

class Store;
class Stores;

class SampleRating : public Rating {
public:
    using Calendar = std::function<std::chrono::system_clock::time_point()>;

    SampleRating(Stage& stage, Stores& stores, Calendar calendar = std::chrono::system_clock::now);

    InstallerStore installerStore() const override { return InstallerStore::unknown; }
    void setApplicationId(const std::string& /*id*/, Implementation /*implementation*/) override {}
    void retrieveApplicationId() override {}
    void configure(const RatingSettings& settings) override { settings_ = settings; }

    void applicationLaunched() override;
    void significantEvent() override;
    /// Never again once the player has chosen never; after later, not until the reminder is due.
    bool conditionsMet() const override;

    void showRatingDialog() override;
    bool inAppReviewSupported() const override { return false; }
    void requestInAppReview() override {}

private:
    Store& counts() const;
    /// In days since the clock's epoch.
    double today() const;
    void count(std::string_view key);
    void answer(EventType choice);

    Stores& stores_;
    Calendar calendar_;
    RatingSettings settings_;
    std::shared_ptr<Node> dialog_;  ///< while it shows
    Scope scope_;
};

}  // namespace whisk
