/*
 * Checks when the sample rating dialog falls due and what its buttons do. The tests count launches
 * and events, tap buttons on a test stage, and move a clock of their own instead of waiting.
 */
#include "platform/sample/sample_rating.h"

#include <gtest/gtest.h>

#include "support/test_stage.h"

namespace whisk {
namespace {

using namespace std::chrono_literals;

class SampleRatingTest : public testing::Test {
protected:
    SampleRatingTest() {
        // Two launches and one significant event are needed. With -1 days the prompt can fall due
        // although the clock has not moved.
        rating.configure({.automaticPrompt = false,
                          .launchesUntilPrompt = 2,
                          .daysUntilPrompt = -1,
                          .daysBeforeReminding = 1,
                          .significantEventsUntilPrompt = 1});
    }

    void answer(const std::string& button) {
        rating.showRatingDialog();
        test.tap(test.stage().child("sampleRating." + button));
    }

    TestStage test;
    // Starts at the clock's epoch. The rating reads it through the lambda, so adding to it moves
    // the rating's time.
    std::chrono::system_clock::time_point now;
    SampleRating rating{test.stage(), test.fake().stores, [this] { return now; }};
};

TEST_F(SampleRatingTest, IsDueAfterItsCountsThenADayAfterLaterAndNeverAfterNever) {
    rating.applicationLaunched();
    rating.significantEvent();
    EXPECT_FALSE(rating.conditionsMet());
    rating.applicationLaunched();
    EXPECT_TRUE(rating.conditionsMet());

    answer("later");
    now += 23h;
    EXPECT_FALSE(rating.conditionsMet());
    // 23 and 2 hours make 25, just past the one day before reminding.
    now += 2h;
    EXPECT_TRUE(rating.conditionsMet());

    answer("never");
    now += 1000h;
    EXPECT_FALSE(rating.conditionsMet());
}

TEST_F(SampleRatingTest, ShowsOneDialogAndTellsOfARating) {
    int ratings = 0;
    rating.addEventListener(Rating::rateChosen, [&](Event&) { ++ratings; });
    rating.showRatingDialog();
    // This asks for the dialog a second time. One tap must still clear the stage, so the second
    // call may not add another dialog.
    answer("rate");

    EXPECT_EQ(ratings, 1);
    EXPECT_TRUE(test.stage().children().empty());
}

}  // namespace
}  // namespace whisk
