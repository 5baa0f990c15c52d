/*
 * Checks which advertising rights a player ends up with, and that the consent form holds back the
 * start only while it is open. A test seeds the variables, leaves purposes in the shared defaults
 * as the form would, and starts a gate. The rights are then read from the one AdvertConsent
 * instance, so they have to be read after the start or the dismissal that changes them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/consent_player.h"
#include "support/test_gate.h"

namespace whisk {
namespace {

/// Storage, creating profiles, selecting ads, measuring.
std::string rights() {
    // One digit for each right in that order: "1001" means storage and measuring only.
    const AdvertConsent& consent = AdvertConsent::instance();
    return fmt::format("{:d}{:d}{:d}{:d}", consent.storageSupported(),
                       consent.createPersonalisedAdsSupported(), consent.selectPersonalisedAdsSupported(),
                       consent.measureAdPerformanceSupported());
}

// The nth character stands for the nth purpose, and a string that ends early grants nothing
// further. Call this before start or dismiss, which are the points where the purposes are taken
// up.
void leavePurposes(TestGate& test, const char* consented, const char* interests) {
    test.services().application.sharedDefaults = {{"IABTCF_PublisherConsent", consented},
                                                  {"IABTCF_PublisherLegitimateInterests", interests}};
}

const StoreTable formInEu{{"str_country", "EU"}, {"int_fundingchoice", 1.0}};

TEST(AdvertConsent, TheRightsFollowRegionAgeAndPurposes) {
    // A row names only what differs from a player in the EU without special flags or purposes.
    struct Row {
        const char* country = "EU";
        const char* on = "int_none";
        const char* consented = "";
        const char* interests = "";
        double fundingChoice = 2;
        const char* rights;
    };
    constexpr const char* all = "1111111111";
    // Storage can come from either string, and without it purposes grant nothing: interests
    // "0111111111" give 0000. The other three rights follow the interests at places 3, 4 and 7, so
    // "001" beside consent to storage gives 1100. The analytics flag allows measuring even without
    // storage.
    constexpr Row rows[] = {
        {.country = "US", .rights = "1111"},
        {.country = "US", .on = "int_coppa", .consented = all, .interests = all, .rights = "1110"},
        {.on = "int_coppa_eu", .consented = all, .interests = all, .rights = "0000"},
        {.on = "int_coppa_wr", .consented = all, .interests = all, .rights = "0000"},
        {.rights = "0000"},
        {.on = "int_unique_id_analytics_allowed", .rights = "0001"},
        {.consented = all, .interests = "0", .rights = "1000"},
        {.interests = "111111111111", .rights = "1111"},
        {.interests = "0111111111", .rights = "0000"},
        {.consented = "1", .interests = "001", .rights = "1100"},
        {.consented = "1", .interests = "0001", .rights = "1010"},
        {.consented = "1", .interests = "0000001", .rights = "1001"},
        // Without the ad network's form, the popup's answer overrides the shared defaults.
        {.on = "int_iba", .fundingChoice = 0, .rights = "1111"},
        {.consented = all, .interests = all, .fundingChoice = 0, .rights = "0000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(&row - rows);
        TestGate test;
        seedConsent(test.fake(),
                    {{"str_country", row.country}, {row.on, 1.0}, {"int_fundingchoice", row.fundingChoice}});
        leavePurposes(test, row.consented, row.interests);
        test.start();
        EXPECT_EQ(rights(), row.rights);
    }
}

TEST(AdvertConsent, RegionAndAgeAreFixedButTheAnalyticsFlagIsNot) {
    TestGate test;
    seedConsent(test.fake(), {{"str_country", "EU"}, {"int_coppa", 1.0}, {"int_fundingchoice", 1.0}});
    test.start();
    EXPECT_THAT(test.services().form.updates, testing::ElementsAre(true));
    test.run("int_coppa=0; str_country=str_US; int_unique_id_analytics_allowed=1;");
    // Had the new country and age counted, the rights would be 1111. Only the analytics flag is
    // read afresh, and it adds measuring.
    EXPECT_EQ(rights(), "0001");
}

TEST(AdvertConsent, EveryRoadPastTheFormStartsTheGame) {
    // The update fails, no form is available, the form doesn't load, or consent was obtained
    // earlier.
    const std::function<void(FakeConsentForm&)> roads[] = {
        [](auto& form) {
            form.updateError = {7, "offline"};
        },
        [](auto& form) { form.available = false; },
        [](auto& form) { form.loads = false; },
        [](auto& form) { form.playerStatus = ConsentStatus::obtained; },
    };
    for (const auto& road : roads) {
        TestGate test;
        seedConsent(test.fake(), formInEu);
        test.services().form.playerStatus = ConsentStatus::required;
        // Comes after the status is set, because the last road replaces that status.
        road(test.services().form);
        test.start();
        // Exactly one: the game must neither hang nor start twice.
        EXPECT_EQ(test.acquired(), 1) << &road - roads;
        EXPECT_FALSE(test.services().form.showing());
    }
}

TEST(AdvertConsent, TheGateWaitsForTheFormAndTheConsentButtonOpensItAgain) {
    TestGate test;
    FakeConsentForm& form = test.services().form;
    form.playerStatus = ConsentStatus::required;
    test.start("onStart:' str_country=str_EU; int_fundingchoice=1; goto=game;'");
    test.advance(20'000);
    // The gate has no time limit for the form: the preloader still runs and nothing is acquired.
    EXPECT_TRUE(form.showing() && test.host().preloaderActive);
    EXPECT_EQ(test.acquired(), 0);

    leavePurposes(test, "1", "1111111111");
    form.dismiss();
    test.advanceTicks(2);
    // Storage comes from the consent "1", the other three rights from the interests.
    EXPECT_EQ(rights(), "1111");
    EXPECT_EQ(test.gate().agree(), 1);

    PrivacyPolicy::INS().btnMainConsent()->dispatchEvent(events::press);
    test.advanceTicks(2);
    leavePurposes(test, "0", "0");
    form.dismiss();
    // The second dismissal takes the purposes up again, so rights once given can be withdrawn
    // while the game runs.
    EXPECT_EQ(rights(), "0000");
    // Each step appears once, although the form was dismissed twice: opening it again must not
    // repeat the start.
    EXPECT_THAT(test.steps, testing::ElementsAre("appGroup", "scan", "watcher", "acquire", "registry"));
    // The log shows only the last four characters of either identifier.
    EXPECT_TRUE(test.log.contains("[BootUp] AdvertiserId : ***5678 == DeviceId : ***1234"));
}

}  // namespace
}  // namespace whisk
