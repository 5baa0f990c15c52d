// Ads in the whole game, on the fake network and on the sample one.
#include <gtest/gtest.h>

#include "ads/ad_break.h"
#include "shell/screen.h"
#include "shell/services.h"
#include "support/consent_player.h"
#include "support/shown_texts.h"
#include "support/test_game.h"

namespace whisk {
namespace {

// A game already at its title, where the tests begin. card() gives null while no sample ad is up,
// so it can be polled.
struct Title : TestGame {
    explicit Title(TestOptions options) : TestGame(std::move(options)) {
        EXPECT_TRUE(reach(Label::playpage));
        advance(2000);
    }

    GameRoot& root() { return game().root(); }
    bool reach(Label label) {
        return advanceUntil([&] { return root().currentLabel() == label; });
    }
    void pressPlay() { tap(root().screen()->view().child("play_btn")); }
    Node* card() { return stage().find("sampleAd"); }
    bool awaitCard() {
        // The overlay runs its time before the card comes, hence a wait of up to 4000 ms.
        return advanceUntil([this] { return card() != nullptr; }, 4000);
    }
};

TEST(AdsInGame, TheNetworkIsLeftAloneUntilThePlayerHasAnswered) {
    TestGame game({.prepare = serveSampleConsent});
    game.advance(10'000);
    EXPECT_EQ(game.fake().ads.initialisations, 0);
    ASSERT_TRUE(answerSamplePopup(game));
    game.advance(6000);
    EXPECT_EQ(game.fake().ads.initialisations, 1);
}

TEST(AdsInGame, EveryOutcomeOfTheTitlesAdLeadsToTheCarouselWithSound) {
    struct Case {
        const char* outcome;
        std::function<void(FakeDevice&)> prepare = [](FakeDevice&) {};
        // Left empty where no ad can reach the screen; the test then goes straight on to the
        // carousel.
        std::function<void(AdNotices&)> finish;
    };
    const Case cases[] = {
        {.outcome = "closed",
         .finish =
             [](AdNotices& notices) {
                 notices.shown();
                 notices.dismissed();
             }},
        {.outcome = "failed to show", .finish = [](AdNotices& notices) { notices.showFailed(1); }},
        {.outcome = "no ad",
         .prepare = [](FakeDevice& fake) { fake.ads.answer = FakeAdSlot::Answer::error; }},
        {.outcome = "no interstitials", .prepare = [](FakeDevice& fake) { fake.ads.kinds.clear(); }},
        {.outcome = "no ad network", .prepare = [](FakeDevice& fake) { fake.device.adNetwork = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        Title game({.prepare = [&](FakeDevice& fake) {
            // Everything is offered first, so that a case can take away from it.
            fake.ads.offerEverything();
            c.prepare(fake);
        }});
        game.pressPlay();
        if (c.finish) {
            FakeAdSlot& slot = game.fake().ads.slot(AdKind::interstitial);
            // The overlay comes first, so the show is awaited. The title stays and the sound is
            // off until the notices end the ad.
            ASSERT_TRUE(game.advanceUntil([&] { return slot.shows == 1; }));
            EXPECT_EQ(game.root().currentLabel(), Label::playpage);
            EXPECT_TRUE(game.fake().audio.silent());
            c.finish(slot.notices);
        }
        ASSERT_TRUE(game.reach(Label::levelpage));
        EXPECT_EQ(game.fake().audio.music(), "bgSound");
        EXPECT_FALSE(game.root().preloaderActive);
        // Long enough for the black after an ad to go; the hit test then finds any cover left over
        // the carousel.
        game.advance(2200);
        EXPECT_TRUE(game.root().display().contains(*game.stage().targetAt({640, 400}))) << "still covered";
    }
}

TEST(AdsInGame, AnAdAskedForInTheBackgroundDoesNotDisableTheResumePanel) {
    Title game({.sampleAds = true});
    game.deactivate();
    game.root().loadfun();
    // An active preloader keeps the resume panel shut, and with no ad to finish, nothing might
    // clear the flag again.
    EXPECT_FALSE(game.root().preloaderActive);
}

TEST(AdsInGame, TheSampleInterstitialHoldsTheForegroundUntilTheBackKey) {
    Title game({.sampleAds = true});
    game.pressPlay();
    EXPECT_TRUE(unreadableTexts(game.stage().child("loadingMessageAd")).empty());
    ASSERT_TRUE(game.awaitCard());
    // The game comes back while the card is still up, so the player does not yet count as present.
    game.deactivate();
    game.activate();
    EXPECT_FALSE(game.root().services().playerPresent());

    // The key closes the ad and must not act on the game as well, which the missing LeaveUi shows.
    game.key(Key::back);
    ASSERT_TRUE(game.reach(Label::levelpage));
    EXPECT_TRUE(game.root().services().playerPresent());
    EXPECT_EQ(game.stage().find("LeaveUi"), nullptr);
}

TEST(AdsInGame, TheSampleRewardsOnlyTheTimeThatItWasWatched) {
    Title game({.sampleAds = true});
    const auto watch = [&](Milliseconds away, Milliseconds present) {
        // Empty until the callback answers, so a missing answer differs from false.
        std::optional<bool> reward;
        // Gets past the 2000 ms for which a reward is refused after an activation.
        game.advance(2100);
        game.root().services().adBreak->rewarded([&](bool earned) { reward = earned; });
        EXPECT_TRUE(game.awaitCard());
        game.deactivate();
        game.advance(away);
        game.activate();
        game.advance(present);
        EXPECT_TRUE(game.fake().audio.silent());
        game.tap(game.stage().child("sampleAd.close"));
        EXPECT_EQ(game.fake().audio.music(), "bgSound");
        return reward;
    };
    // 4100 ms present earn the reward. 5000 away and 3000 present do not, though 8000 ms have
    // passed: time in the background is left out.
    EXPECT_EQ(watch(0, 4100), true);
    EXPECT_EQ(watch(5000, 3000), false);
}

}  // namespace
}  // namespace whisk
