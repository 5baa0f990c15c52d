/*
 * Checks how locked items are opened by watching an ad, on a device whose ads are faked. A tap on
 * a locked item silences the game and asks for an ad; the test then plays the ad's part by sending
 * the notices a real one would send. A reward opens the locked items of one tab and is saved,
 * while any other ending leaves them locked, and in each case the sound must come back. The last
 * tests cover gestures, a storage that cannot be written and a device without ads.
 */
#include <gmock/gmock.h>

#include "decorating.h"
#include "shell/save_store.h"
#include "support/log_capture.h"
#include "support/player/sight.h"

namespace whisk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lockers : public testing::Test {
protected:
    /// Ads are refused so soon after the game has come to the front.
    static constexpr Milliseconds settling = 2100;

    FakeAdSlot& ad() { return game.fake().ads.slot(AdKind::rewardedInterstitial); }

    /// Plays the ad that was asked for, which takes the foreground meanwhile.
    void watchAd(bool toTheEnd) {
        // The order matters: the reward arrives while the game is in the background, and the
        // dismissal after it is back in front. An ad closed early differs just by the missing
        // reward.
        ad().notices.shown();
        game.deactivate();
        if (toTheEnd) {
            ad().notices.rewarded({});
        }
        game.activate();
        ad().notices.dismissed();
    }

    /// The items of the tab on show that lie under a locker.
    std::vector<int> lockedItems() {
        std::vector<int> items;
        for (const Node* locker : allShowing(game.view(), "locker")) {
            for (int item = 1; item <= game.row().items; ++item) {
                // A locker has the same position as its tile, and that is how it is matched to an
                // item number.
                if (game.item(item).position() == locker->position()) {
                    items.push_back(item);
                }
            }
        }
        return items;
    }

    // The prepare step offers a single kind of ad, the one that ad() looks at.
    Decorating game{Label::deco5,
                    {.prepare = [](FakeDevice& fake) { fake.ads.kinds = {AdKind::rewardedInterstitial}; }}};
};

TEST_F(Lockers, AWatchedAdUnlocksItsTabAloneAndIsSavedAtOnce) {
    game.chooseTab(2);
    // The third and fourth of every four items are locked. The list stops at 15 here because this
    // tab has no item 16; the tab of 20 items further down has ten locked.
    EXPECT_THAT(lockedItems(), ElementsAre(3, 4, 7, 8, 11, 12, 15));
    game.chooseItem(3);
    ASSERT_EQ(ad().shows, 1);
    // The tap has asked for the ad but laid nothing.
    EXPECT_THAT(game.laid(2), ElementsAre(0));
    EXPECT_TRUE(game.fake().audio.silent());

    watchAd(true);
    // No frame has ended since the reward, so this is what a killed process would leave behind.
    EXPECT_EQ(Store(game.fake().files, "Tambrelle").number("icon_lock72"), 1);
    EXPECT_THAT(lockedItems(), IsEmpty());
    EXPECT_EQ(game.fake().audio.music(), "bgSound");
    // Unlocking does not lay the item that was tapped; that takes a second tap.
    game.chooseItem(3);
    EXPECT_THAT(game.laid(2), ElementsAre(3));

    game.restart();
    game.start(Label::deco5);
    // After the restart tab 1 is on show, still locked. Tab 2 kept its unlocking, and the same tab
    // of another dish did not gain one.
    EXPECT_EQ(lockedItems().size(), 7u);
    game.chooseTab(2);
    EXPECT_THAT(lockedItems(), IsEmpty());
    game.visit(Label::deco4);
    game.chooseTab(2);
    EXPECT_THAT(lockedItems(), ElementsAre(3, 4, 7, 8, 11, 12, 15, 16, 19, 20));
}

TEST_F(Lockers, AnAdClosedEarlyOrRefusedUnlocksNothing) {
    game.chooseItem(3);
    watchAd(false);
    EXPECT_EQ(lockedItems().size(), 7u);

    // The game has just come back to the front, so without this wait the next tap would be refused
    // an ad.
    game.advance(settling);
    game.chooseItem(3);
    ASSERT_EQ(ad().shows, 2) << "the child may try again";
    // From here on the slot gives no answer, so the later tap on tab 2 gets no ad and the count of
    // shows stays at 2.
    ad().answer = FakeAdSlot::Answer::silence;
    watchAd(true);

    game.advance(settling);
    game.chooseTab(2);
    game.chooseItem(3);
    EXPECT_EQ(ad().shows, 2);
    EXPECT_EQ(lockedItems().size(), 7u) << "the reward of tab 1 is not carried over";
    EXPECT_FALSE(game.root().preloaderActive);
    EXPECT_EQ(game.fake().audio.music(), "bgSound");
}

TEST_F(Lockers, ASecondTapBeforeTheAdComesUpDoesNotCostItsReward) {
    game.chooseItem(3);
    // The first request is still open. The second must neither replace it nor bring the sound back
    // early.
    game.chooseItem(3);
    EXPECT_TRUE(game.fake().audio.silent());
    watchAd(true);
    EXPECT_THAT(lockedItems(), IsEmpty());
}

TEST_F(Lockers, AnAdThatFailsToShowGivesTheSoundBack) {
    game.chooseItem(3);
    ASSERT_TRUE(game.fake().audio.silent());
    // Comes in place of the notice that the ad is shown, so this is where the silence begun by the
    // tap has to end.
    ad().notices.showFailed(1);
    EXPECT_EQ(lockedItems().size(), 7u);
    EXPECT_FALSE(game.root().preloaderActive);
    EXPECT_EQ(game.fake().audio.music(), "bgSound");
}

TEST_F(Lockers, ADragOpensNoAdAndAWobblingTapDoes) {
    // Worked out afresh at each use, because a drag moves the gallery and its tiles with it.
    const auto locker = [&] { return game.centreOf(game.item(3)); };
    game.drag(locker(), locker() - Point{0, 30}, 3);
    game.advance(500);
    EXPECT_EQ(ad().shows, 0);

    game.tap(locker());
    game.advance(200);
    EXPECT_EQ(ad().shows, 0) << "the first tap after a drag only arms the lockers again";

    game.drag(locker(), locker() + Point{3, 4}, 2);
    EXPECT_EQ(ad().shows, 1);
}

TEST_F(Lockers, ADragRightAfterATapOpensNoAd) {
    const auto locker = [&] { return game.centreOf(game.item(3)); };
    game.tap(game.centreOf(game.item(1)));
    // Begun before the re-arming that the tap asked for is due, and released after it.
    game.press(locker());
    game.move(locker() - Point{0, 30});
    // The lockers are armed again during this hold, yet the release must still count as the end of
    // a drag. The wait after it gives a wrongly accepted tap time to ask for an ad.
    game.advance(200);
    game.release();
    game.advance(200);
    EXPECT_EQ(ad().shows, 0);
}

TEST_F(Lockers, AnUnlockThatCannotBeSavedHoldsForTheRun) {
    const LogCapture log;
    // The saving fails and is logged, but the unlocking must survive leaving the screen and coming
    // back.
    game.fake().files.setWritable(Folder::storage, false);
    game.chooseItem(3);
    watchAd(true);
    EXPECT_THAT(log.errors(), testing::Contains(testing::HasSubstr("Tambrelle")));
    game.visit(Label::deco5);
    EXPECT_THAT(lockedItems(), IsEmpty());
}

TEST(LockersWithoutAds, ATapDoesNothingAtAll) {
    Decorating game(Label::bg18, {.prepare = [](FakeDevice& fake) { fake.device.adNetwork = nullptr; }});
    // Counted after the start-up, which starts music of its own. An unchanged count shows that the
    // tap did not stop the music and start it again.
    const auto musicStarts = game.fake().audio.musicPlays.size();
    game.chooseItem(3);
    EXPECT_THAT(game.laid(1), ElementsAre(0));
    EXPECT_EQ(game.root().sharedobj.number(unlockKey(1, 1)), 0);
    EXPECT_EQ(game.fake().audio.musicPlays.size(), musicStarts);
}

}  // namespace
}  // namespace whisk
