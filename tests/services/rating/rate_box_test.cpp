/*
 * Tests asking the player for a rating, by an in-app review or a dialog, and the button that
 * offers it. The box passes requests to a fake rating service that counts them, reacts to the
 * service's events and remembers a rating for the current version. The button follows the box and
 * hides when no further request makes sense.
 */
#include <gtest/gtest.h>

#include "runtime/library.h"
#include "services/rating/rate_box_example.h"
#include "services/rating/rate_us_btn.h"
#include "support/fake_host.h"

namespace whisk {
namespace {

struct Rig {
    // A null box is allowed; the button is then attached without anything to ask.
    Clip& addButton(RateBoxExample* box) {
        Clip& button = test.stage().library().addClip(test.stage(), RateUsBtn::symbol);
        button.attach<RateUsBtn>(test.stage(), button, box);
        button.setPosition({200, 200});
        return button;
    }

    // Stays first, because the host and the service below are taken from it.
    TestStage test;
    FakeHost host{test};
    FakeRating& service = test.fake().rating;
};

TEST(RateBox, EachStoreHasItsBudgetOfInAppReviews) {
    struct Case {
        InstallerStore store;
        int reviews;
        int requestsToLimit;  ///< 0: it is never reached
        bool buttonStays;
    };
    // Of six requests the App Store case gets 4 reviews and then 2 dialogs, with the limit
    // reported from the fourth on. Google Play reports its limit after the first request but still
    // gets a second review, and its button stays.
    for (const Case& each :
         {Case{InstallerStore::appStore, 4, 4, false}, Case{InstallerStore::googlePlay, 2, 1, true},
          Case{InstallerStore::unknown, 2, 0, true}, Case{InstallerStore::amazon, 0, 0, true}}) {
        SCOPED_TRACE(static_cast<int>(each.store));
        Rig rig;
        rig.service.store = each.store;
        rig.service.hasInAppReview = true;
        RateBoxExample box(rig.host);
        const Clip& button = rig.addButton(&box);

        for (int requests = 1; requests <= 6; ++requests) {
            box.showRatingDialog();
            EXPECT_EQ(box.isRatingControllerLimitReached(),
                      each.requestsToLimit > 0 && requests >= each.requestsToLimit);
        }
        EXPECT_EQ(rig.service.inAppReviews, each.reviews);
        // A request ends in either a review or a dialog, so the two counts add up to six.
        EXPECT_EQ(rig.service.dialogs, 6 - each.reviews);
        EXPECT_EQ(button.visible(), each.buttonStays);
    }
}

TEST(RateBox, AnInAppReviewKeepsTheResumePanelAwayForTenSecondsFromTheLastRequest) {
    Rig rig;
    rig.service.hasInAppReview = true;
    RateBoxExample box(rig.host);
    box.showRatingDialog();
    rig.test.advance(6000);
    box.showRatingDialog();

    // 15,900 ms after the first request but 9,900 after the second: the flag still stands, so the
    // second request restarted the ten seconds. Another 200 ms pass the end.
    rig.test.advance(9900);
    EXPECT_TRUE(rig.host.preloaderActive);
    rig.test.advance(200);
    EXPECT_FALSE(rig.host.preloaderActive);
}

TEST(RateBox, ARatingHidesTheButtonUntilTheNextVersion) {
    Rig rig;
    {
        // Lives in a block of its own, so the box is gone before the stores are closed.
        RateBoxExample box(rig.host);
        Clip& button = rig.addButton(&box);
        rig.test.tap(button);
        EXPECT_EQ(rig.service.dialogs, 1);
        rig.service.dispatchEvent(Rating::laterChosen);
        EXPECT_TRUE(button.visible());
        rig.service.dispatchEvent(Rating::rateChosen);
        EXPECT_FALSE(button.visible());
    }
    // With the stores closed, the next box has to learn of the rating from what was saved.
    rig.test.fake().stores.close();
    RateBoxExample sameVersion(rig.host);
    EXPECT_FALSE(rig.addButton(&sameVersion).visible());

    rig.test.fake().system.facts.applicationVersion = "1.0.1";
    RateBoxExample nextVersion(rig.host);
    EXPECT_TRUE(rig.addButton(&nextVersion).visible());
}

TEST(RateBox, GivesTheServiceItsTextsInThePlayersLanguageAndEveryLaunch) {
    Rig rig;
    rig.test.fake().system.facts.language = "de";
    const RateBoxExample box(rig.host);
    rig.test.advanceTicks(1);
    rig.test.deactivate();
    rig.test.activate();

    EXPECT_EQ(rig.service.settings.texts.later, "Nicht jetzt");
    EXPECT_FALSE(rig.service.settings.automaticPrompt);
    // Starting counts as one launch and the return to the foreground as another.
    EXPECT_EQ(rig.service.launches, 2);
}

TEST(RateBox, WithoutAServiceOrWithoutABoxTheButtonShowsAndDoesNothing) {
    Rig rig;
    // Has to come before the box is built, so that it never meets a service.
    rig.test.device().rating = nullptr;
    RateBoxExample box(rig.host);
    box.incrementEventCounter();
    EXPECT_FALSE(box.areRatingConditionsMet());

    // The cast gives both elements the same pointer type, which the braced list needs to be
    // deduced.
    for (RateBoxExample* each : {&box, static_cast<RateBoxExample*>(nullptr)}) {
        Clip& button = rig.addButton(each);
        rig.test.tap(button);
        EXPECT_TRUE(button.visible());
    }
    EXPECT_EQ(rig.service.dialogs, 0);
}

}  // namespace
}  // namespace whisk
