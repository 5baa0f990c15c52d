/*
 * Drives the ad wrapper over fake slots and checks what it asks of the network, which events it
 * sends and what stands on the stage. Options and consent are set before begin(), which builds the
 * wrapper and loads the first ads; a test then plays the network's part through a slot's notices
 * and moves time on by hand. heard() empties the event log, so the order of the checks matters.
 * Request counts include the first load.
 */
#include <fmt/core.h>

#include "ad_rig.h"
#include "ads/network_info_state.h"
#include "platform/sample/sample_ad_network.h"

namespace whisk {
namespace {

using Load = InterstitialSlot::Load;
using Answer = FakeAdSlot::Answer;

// A flag that a row leaves out must stay false. The rules have an order: the EU child also carries
// int_coppa, yet only underAge is expected. int_fundingchoice lifts the refusal in int_iba, and
// int_skip_fundingchoice puts it back.
TEST(AdRequests, FollowTheFirstConsentRuleThatHolds) {
    struct Case {
        const char* who;
        StoreTable consent;
        bool underAge = false;
        bool child = false;
        bool nonPersonalised = false;
    };
    const Case cases[] = {
        {.who = "EU child", .consent = {{"int_coppa_eu", 1.0}, {"int_coppa", 1.0}}, .underAge = true},
        {.who = "US child", .consent = {{"int_coppa", 1.0}, {"int_coppa_wr", 1.0}}, .child = true},
        {.who = "other child", .consent = {{"int_coppa_wr", 1.0}, {"int_iba", 1.0}}, .nonPersonalised = true},
        {.who = "refused", .consent = {{"int_iba", 0.0}}, .nonPersonalised = true},
        {.who = "left to the form", .consent = {{"int_iba", 0.0}, {"int_fundingchoice", 1.0}}},
        {.who = "form skipped",
         .consent = {{"int_iba", 0.0}, {"int_fundingchoice", 1.0}, {"int_skip_fundingchoice", 1.0}},
         .nonPersonalised = true},
        {.who = "allowed", .consent = {{"int_iba", 1.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        AdRig rig;
        rig.begin(c.consent);
        EXPECT_EQ(rig.fake().ads.configuration.underAgeOfConsent, c.underAge);
        EXPECT_EQ(rig.fake().ads.configuration.childDirected, c.child);
        EXPECT_EQ(rig.slot(AdKind::interstitial).requests.at(0).nonPersonalised, c.nonPersonalised);
    }
}

struct AdSlots : testing::Test, AdRig {
    InterstitialSlot& interstitial() { return ads().interstitial(); }
    RewardSlot& reward() { return ads().reward(); }
    FakeAdSlot& between() { return slot(AdKind::interstitial); }
    FakeAdSlot& rewarding() { return slot(reward().kind()); }
    Node* overlay() { return stage().find("loadingMessageAd"); }
    Node* black() { return stage().find("transitionRec"); }

    // Lets the overlay's 90 ticks run out, the point at which the ad is due.
    void sitOutOverlay() {
        interstitial().showInterstitialAd(true);
        advanceTicks(90);
    }
};

TEST_F(AdSlots, EachRequestReadsConsentAnewButKeepsTheLastRatingAndEveryTag) {
    device().settings.testDevices = {"bench"};
    begin({{"int_coppa", 1.0}});
    const AdConfiguration& configuration = fake().ads.configuration;
    EXPECT_EQ(configuration.maxContentRating, ContentRating::T);
    // int_coppa falls to 0 before the three loads, yet childDirected is still true after them.
    PrivacyPolicy::INS().setGlobalValue("int_coppa", 0.0);
    const std::pair<std::string, ContentRating> steps[] = {
        {"PG", ContentRating::PG}, {"", ContentRating::PG}, {"X", ContentRating::unspecified}};
    for (const auto& [name, rating] : steps) {
        PrivacyPolicy::INS().setGlobalValue("str_content_rating", name);
        interstitial().loadInterstitialAd();
        EXPECT_EQ(configuration.maxContentRating, rating) << name;
    }
    EXPECT_TRUE(configuration.childDirected);
    EXPECT_THAT(configuration.testDevices, testing::ElementsAre("bench"));
}

TEST_F(AdSlots, TestModeTakesThePlatformsTestUnits) {
    fake().system.facts.manufacturer = "iOS";
    device().settings.iosTestUnits.interstitial = "ios test";
    options.testEnabled = true;
    begin();
    EXPECT_EQ(between().unit, "ios test");
    EXPECT_EQ(rewarding().unit, "test/reward");
}

TEST_F(AdSlots, AShownInterstitialLeavesThroughTheOverlayAndThenTheBlack) {
    beginAndSettle();
    interstitial().showInterstitialAd(true);
    // 45 of 90 ticks fill half the bar. After 89 the ad is not yet shown; the 90th shows it.
    advanceTicks(45);
    EXPECT_DOUBLE_EQ(overlay()->child("progress_bar.bar").scale().x, 0.5);
    advanceTicks(44);
    EXPECT_EQ(between().shows, 0);
    advanceTicks(1);
    EXPECT_EQ(between().shows, 1);
    EXPECT_TRUE(host().preloaderActive);

    between().notices.shown();
    EXPECT_FALSE(overlay()->child("progress_bar").showing());
    // An ad's own screen can put the game in the background, so the dismissal may come before the
    // activation.
    deactivate();
    between().notices.dismissed();
    EXPECT_EQ(heard(), "DESTROY_BANNER SCREEN_PRESENTED SCREEN_DISMISSED");
    EXPECT_EQ(between().requests.size(), 2U) << "the next ad loads even before the activation";
    // The overlay outlives the dismissal: it still stands after 880 ms and is gone by 1080. The
    // black is gone by 2130.
    advance(880);
    EXPECT_NE(overlay(), nullptr);
    advance(200);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(picture().at(20, 20), 0xff4a1d3a) << "the curtain's plum dusk covers the corners";
    EXPECT_NE(picture().at(640, 384), 0xff4a1d3a) << "a wholly dark screen looks broken";
    advance(1050);
    EXPECT_EQ(black(), nullptr);

    // The first ad's safety close is still to come, and must spare the next overlay.
    interstitial().showInterstitialAd(true);
    advance(2000);
    EXPECT_NE(overlay(), nullptr);
}

TEST_F(AdSlots, AFailedShowRemovesTheOverlayAtOnceAndCounts) {
    beginAndSettle();
    sitOutOverlay();
    between().notices.showFailed(1);
    EXPECT_EQ(heard(), "DESTROY_BANNER FAILED_LOAD");
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(interstitial().interstialShowedUp, 1);
    // Still the one request from begin(): a failed show loads no new ad, unlike a dismissal.
    EXPECT_EQ(between().requests.size(), 1U);
}

TEST_F(AdSlots, TheOverlayStandsStillInTheBackgroundAndThenRefusesTheAd) {
    beginAndSettle();
    interstitial().showInterstitialAd(true);
    advanceTicks(30);
    deactivate();
    advance(10'000);
    EXPECT_EQ(heard(), "DESTROY_BANNER");
    activate();
    // 30 ticks before and 60 after make the 90, so the overlay goes on where it stopped. The ad is
    // then refused, so soon after the activation.
    advanceTicks(60);
    EXPECT_EQ(heard(), "FAILED_LOAD TIMER_ENDED");
    advance(1100);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(between().shows, 0);
}

TEST_F(AdSlots, NothingShowsInTheBackgroundOrUntilTheDelaysAfterAnActivationHavePassed) {
    begin();
    // Moves the clock to 8000 ms, which puts the activation below at a known time.
    advance(8000 - now());
    deactivate();
    interstitial().showInterstitialAd(true);
    reward().showRewardAd();
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(overlay(), nullptr);

    activate();
    // A reward is refused at exactly 2000 ms after the activation and shown at 2001. An
    // interstitial is refused at 2001 + 4999 = 7000 and shown at 7001.
    advance(2000);
    reward().showRewardAd();
    EXPECT_EQ(heard(), "FAILED_LOAD");
    advance(1);
    reward().showRewardAd();
    EXPECT_EQ(rewarding().shows, 1);

    advance(4999);
    interstitial().showInterstitialAd();
    EXPECT_EQ(heard(), "DESTROY_BANNER FAILED_LOAD");
    advance(1);
    interstitial().showInterstitialAd();
    EXPECT_EQ(between().shows, 1);
}

TEST_F(AdSlots, TheEighthInterstitialIsTheLast) {
    beginAndSettle();
    // Emptying the log at the head of the loop leaves just the eighth round's events for the check
    // after it. Their final FAILED_LOAD comes from the limit; an earlier dismissal does not bring
    // it.
    for (int shown = 0; shown < 8; ++shown) {
        heard();
        interstitial().showInterstitialAd();
        between().notices.shown();
        between().notices.dismissed();
        advance(100);
    }
    EXPECT_EQ(heard(), "DESTROY_BANNER SCREEN_PRESENTED SCREEN_DISMISSED FAILED_LOAD");
    advance(1000);
    EXPECT_EQ(black(), nullptr);
    sitOutOverlay();
    EXPECT_EQ(heard(), "DESTROY_BANNER FAILED_LOAD TIMER_ENDED");
    EXPECT_EQ(between().shows, 8);
}

TEST_F(AdSlots, ALoadThatCannotStartFailsAtOnceInEveryMode) {
    fake().ads.answer = Answer::exception;
    begin();
    for (const Load mode : {Load::preload, Load::timed, Load::autoDisplay}) {
        interstitial().loadInterstitialAd(mode, 1);
        // Waits past the 1 second given to the timed mode, so that a second failure from its timer
        // would be heard.
        advance(1500);
        EXPECT_EQ(heard(), "FAILED_LOAD");
    }
    EXPECT_EQ(interstitial().interstialShowedUp, 0);
}

TEST_F(AdSlots, ATimedLoadEndsWithItsTimeAnActivationOrItsAd) {
    fake().ads.answer = Answer::silence;
    beginAndSettle();
    // The fake never answers, so the time runs out: nothing by 4.9 s, both events by 5.1 s.
    interstitial().loadInterstitialAd(Load::timed, 5);
    advance(4900);
    EXPECT_EQ(heard(), "");
    advance(200);
    EXPECT_EQ(heard(), "FAILED_LOAD TIMER_ENDED");

    // The two seconds pass in the background without an event; the activation then ends the load
    // at once.
    interstitial().loadInterstitialAd(Load::timed, 2);
    deactivate();
    advance(5000);
    EXPECT_EQ(heard(), "");
    activate();
    EXPECT_EQ(heard(), "FAILED_LOAD TIMER_ENDED");

    interstitial().loadInterstitialAd(Load::timed);
    advance(20'000);
    // The ad becomes ready without a notice, so the load has to find out by looking. With no time
    // given, 20 s have not ended it.
    between().loaded = true;
    advance(3000);
    EXPECT_EQ(heard(), "DESTROY_BANNER");
    EXPECT_EQ(between().shows, 1);
}

TEST(RewardSlot, TheFlagTellsOfThisRequestsAdOnlyAndNoOutcomeStopsTheLoads) {
    for (const bool byInterstitial : {false, true}) {
        AdRig rig;
        rig.options.rewardOverwriteByInterstitial = byInterstitial;
        rig.beginAndSettle();
        RewardSlot& reward = rig.ads().reward();
        FakeAdSlot& slot = rig.slot(byInterstitial ? AdKind::rewardedInterstitial : AdKind::rewardedVideo);
        // The false in the middle catches a flag left over from the round before.
        for (const bool earned : {true, false, true}) {
            reward.showRewardAd();
            slot.notices.shown();
            if (earned) {
                slot.notices.rewarded({});
            }
            slot.notices.dismissed();
            // One tick lets the next ad arrive, which is the REWARDED_RECEIVED at the end.
            rig.advanceTicks(1);
            EXPECT_EQ(rig.heard(), fmt::format("REWARDED_OPENED {}REWARDED_CLOSED REWARDED_RECEIVED",
                                               earned ? "REWARDED_REWARDED " : ""));
            EXPECT_EQ(reward.didReceiveReward(), earned);
        }

        reward.showRewardAd();
        slot.notices.showFailed(1);
        rig.advanceTicks(1);
        EXPECT_EQ(rig.heard(), "FAILED_LOAD");
        EXPECT_FALSE(reward.didReceiveReward());
        reward.rewardVideoLoadNewOne();
        rig.advanceTicks(1);
        EXPECT_EQ(rig.heard(), "REWARDED_RECEIVED");
    }
}

TEST_F(AdSlots, ARefusedRewardOpensTheNoNetworkDialogOnlyWhenOffline) {
    fake().ads.answer = Answer::error;
    beginAndSettle();
    // Online goes first, as nothing in the loop closes a dialog once it is open.
    for (const bool online : {true, false}) {
        fake().reachability.reachable = online;
        reward().showRewardAd();
        EXPECT_EQ(heard(), "FAILED_LOAD");
        EXPECT_EQ(stage().find("NNetworkDialogMc") == nullptr, online);
    }
}

TEST_F(AdSlots, TheSeparateRewardedInterstitialKeepsToItsOwnEventsAndFlags) {
    // Replaces the rig's options as a whole, so rewardOverwriteByInterstitial returns to its
    // default and the reward slot uses rewarded video.
    options = {.android = {.reward = "reward", .rewardInterstitial = "separate"}};
    begin();
    FakeAdSlot& separate = slot(AdKind::rewardedInterstitial);
    EXPECT_EQ(ads().rewardedInterstitialAd(), &separate);
    EXPECT_EQ(ads().rewardedVideoAd(), &rewarding());
    separate.notices.shown();
    separate.notices.rewarded({});
    separate.notices.dismissed();
    advanceTicks(1);
    EXPECT_TRUE(ads().rewardedInterstitial().didReceiveRewardInt());
    EXPECT_FALSE(reward().didReceiveReward());
    separate.notices.showFailed(1);
    EXPECT_EQ(heard(),
              "REWARDED_INT_OPENED REWARDED_INT_REWARDED REWARDED_INT_CLOSED REWARDED_INT_RECEIVED "
              "REWARDED_INT_FAILED_LOAD");
    ads().rewardedInterstitial().rewardIntLoadNewOne();
    // One from begin(), one after the dismissal and this one; the failed show adds none.
    EXPECT_EQ(separate.requests.size(), 3U);
}

TEST_F(AdSlots, TheBannerStandsOnAStripThatComesAndGoesWithIt) {
    options.android.banner = "banner";
    fake().system.facts.screenHeight = 1536;
    begin();
    BannerAds& banner = ads().banner();
    auto& view = static_cast<FakeAdBanner&>(*banner.adView());
    const auto backing = [this] { return stage().find("bannerBacking"); };

    banner.showAdBottom();
    view.notices.loaded();
    // The strip ends at the stage's lower edge, 735 + 33 = 768, with a line of 4 above it from
    // 731. At the top the two together give a height of 37.
    EXPECT_EQ(backing()->children().at(0)->stageBounds(), (Rect{0, 735, 1280, 33}));
    EXPECT_EQ(backing()->children().at(1)->stageBounds(), (Rect{0, 731, 1280, 4}));
    banner.showAdTop();
    view.notices.loaded();
    EXPECT_EQ(backing()->stageBounds(), (Rect{0, 0, 1280, 37}));

    banner.setVisibility(false);
    // A load must not bring a hidden banner back; the toggle does, and the strip with it.
    banner.refreshAd();
    view.notices.loaded();
    EXPECT_FALSE(view.visible);
    EXPECT_EQ(backing(), nullptr);
    banner.toggleAdVisibility();
    EXPECT_TRUE(view.visible);
    EXPECT_NE(backing(), nullptr);

    // One call brings two rounds of the timer within the 3 seconds.
    banner.timerHandlerEndDestroyBannerStart(1000);
    advance(3000);
    EXPECT_EQ(heard(), "TIMER_ENDED DESTROY_BANNER TIMER_ENDED DESTROY_BANNER");
    banner.showAdTop();
    banner.toggleAdVisibility();
    EXPECT_TRUE(banner.adIsVisible());
    EXPECT_EQ(backing(), nullptr);
}

TEST_F(AdSlots, TheSampleBannerShowsInFrontOfItsStripUntilItIsDestroyed) {
    SampleAdNetwork sample(stage());
    device().adNetwork = &sample;
    options.android.banner = "banner";
    begin();
    ads().banner().showAdBottom();
    advanceTicks(1);
    EXPECT_TRUE(stage().child("sampleAdBanner").contains(*stage().targetAt({640, 740})));
    ads().banner().destroyAd();
    EXPECT_EQ(stage().find("sampleAdBanner"), nullptr);
}

TEST_F(AdSlots, TheWatcherReloadsOncePerReconnectionAndNeverInTheBackground) {
    fake().ads.answer = Answer::error;
    begin();
    std::size_t renewals = 0;
    const NetworkInfoState watcher(stage(), &fake().reachability, ads(), [&] { ++renewals; });
    const auto reconnect = [this] {
        // Down for one tick and up for the next, so that the watcher sees both states.
        for (const bool reachable : {false, true}) {
            fake().reachability.reachable = reachable;
            advanceTicks(1);
        }
    };
    const auto expectReloads = [&](std::size_t count) {
        EXPECT_EQ(renewals, count);
        EXPECT_EQ(between().requests.size(), count + 1);
        EXPECT_EQ(rewarding().requests.size(), count + 1);
    };

    // Being online from the start is not a reconnection.
    advanceTicks(1);
    expectReloads(0);
    reconnect();
    expectReloads(1);
    deactivate();
    // Two reconnections in the background are owed as one reload, made at the activation; the
    // second activation adds nothing.
    reconnect();
    reconnect();
    expectReloads(1);
    activate();
    deactivate();
    activate();
    expectReloads(2);
}

}  // namespace
}  // namespace whisk
