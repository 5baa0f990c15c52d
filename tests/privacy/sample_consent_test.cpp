// The whole game on the sample consent services, played by touch.
#include "platform/sample/sample_consent.h"

#include <gmock/gmock.h>

#include "privacy/boot_up.h"
#include "privacy/privacy_policy.h"
#include "runtime/text/text_field.h"
#include "support/consent_player.h"
#include "support/log_capture.h"
#include "support/player/player.h"
#include "support/real_http.h"

namespace whisk {
namespace {

using testing::Each;
using testing::HasSubstr;

class SampleConsentTest : public testing::Test {
protected:
    // exists() is asked before INS(), so that the wait can begin before the policy has been
    // created.
    bool reachesTitle() {
        return game.advanceUntil(
            [] { return PrivacyPolicy::exists() && PrivacyPolicy::INS().btnMainPrivacy()->showing(); });
    }
    int acquired() const { return log.count("+++[CONSENT_ACQUIRE]"); }
    void pressConsentButton() { game.tap(*PrivacyPolicy::INS().btnMainConsent()); }
    static const AdvertConsent& rights() { return AdvertConsent::instance(); }

    // Declared before the game, and therefore constructed first and destroyed last, so that it
    // catches what is logged while the game is being built.
    LogCapture log;
    TestGame game{{.prepare = serveSampleConsent}};
};

TEST_F(SampleConsentTest, AChildGetsNoRightsAndNothingElseIsContactedBeforeItAnswers) {
    // None of this is an answer: a long wait, btn_next without an age, and the leave dialog opened
    // and closed again. The checks that follow expect no consent, no advertising start and no push
    // calls from it.
    game.advance(20'000);
    game.tap(*popupPart("btn_next"));
    // The leave dialog has a place for a promotion banner.
    game.key(Key::back);
    game.advance(1000);
    game.tap(game.stage().child("LeaveUi.leave_ui.leaveui_no"));
    EXPECT_EQ(acquired(), 0);
    EXPECT_EQ(game.fake().ads.initialisations, 0);
    EXPECT_THAT(game.fake().http.urls(), Each(testing::StartsWith("https://consent.test/")));
    EXPECT_THAT(game.fake().consent.push.calls, testing::IsEmpty());

    ASSERT_TRUE(answerSamplePopup(game));
    // The first run uses the answers just given, the second the saved ones after a restart. The
    // log is kept across restarts, so the number of acquisitions equals the run.
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(reachesTitle());
        EXPECT_EQ(acquired(), run);
        EXPECT_TRUE(BootUp::instance().isCoppa() && BootUp::instance().isCoppaEU());
        EXPECT_FALSE(rights().storageSupported() || rights().measureAdPerformanceSupported());
        EXPECT_THAT(game.fake().http.urls(), Each(testing::Not(HasSubstr("int_age="))));
        game.restart();
    }
    // This mark stands before the complaints of the script reader, so the sample script has to run
    // without one.
    EXPECT_FALSE(log.contains("\t!!!\t"));
}

TEST_F(SampleConsentTest, TheStartUpBarGivesWayToThePopupAndComesBackAfterIt) {
    // The bar is taken from the host before the popup appears, so both checks look at the same
    // object, hidden first and showing later.
    const Clip& bar = *BootUp::instance().host().bar_content();
    game.advanceTicks(3);
    EXPECT_FALSE(bar.visible());
    ASSERT_TRUE(answerSamplePopup(game));
    game.advanceTicks(1);
    EXPECT_TRUE(bar.child("loading").showing());
}

TEST_F(SampleConsentTest, ClaimingToBeGrownUpIsNotEnough) {
    game.advanceTicks(3);
    game.tap(*popupPart("agebtns20_age.mc.b1"));
    game.tap(*popupPart("btn_next"));
    // One mistake is forgiven, so it takes two to fail the task. The game still goes on, but
    // without the rights a grown-up could give.
    answerParentsTask(game, false);
    answerParentsTask(game, false);
    game.tap(*popupPart("btn_play"));
    ASSERT_TRUE(reachesTitle());
    EXPECT_FALSE(rights().storageSupported() || rights().measureAdPerformanceSupported());
}

TEST_F(SampleConsentTest, AGrownUpAllowsAndLaterWithdrawsThroughTheConsentButton) {
    ASSERT_TRUE(answerSamplePopup(game, SamplePlayer::grownUpAllowing));
    ASSERT_TRUE(reachesTitle());
    // No popup is answered after this restart, so the rights checked below come from the saved
    // choices.
    game.restart();
    ASSERT_TRUE(reachesTitle());
    EXPECT_TRUE(BootUp::instance().isIBA() && rights().selectPersonalisedAdsSupported());

    pressConsentButton();
    // Leaving by btn_back keeps the earlier consent; the change further down takes effect through
    // btn_save.
    game.tap(*popupPart("btn_back"));
    EXPECT_FALSE(BootUp::instance().isCoppaWR());
    pressConsentButton();
    answerParentsTask(game);
    game.tap(*popupPart("pic_ads"));
    game.tap(*popupPart("btn_save"));
    game.advanceTicks(5);
    EXPECT_TRUE(BootUp::instance().isCoppaWR());
    // One for each of the two starts so far; saving from the consent button adds none.
    EXPECT_EQ(acquired(), 2);
    EXPECT_FALSE(log.contains("\t!!!\t"));

    game.restart();
    ASSERT_TRUE(reachesTitle());
    EXPECT_FALSE(BootUp::instance().isIBA() || rights().storageSupported());
    // Just the advertising choice was withdrawn, so the right to measure remains while storage is
    // refused.
    EXPECT_TRUE(rights().measureAdPerformanceSupported());
}

TEST(SampleConsent, AFirstStartOverHttpGoesThroughThePopupsAndTheAdNetworksForm) {
    LogCapture log;
    TestGame game;
    // Declared after the game whose stage and stores it is given, so it is destroyed before them.
    SampleConsent samples(game.stage(), game.fake().stores);
    game.device().settings.consentUrl.clear();
    samples.plugInto(game.device());
    // A real client answers the fake network's requests, while the virtual clock stands.
    game.fake().http.respond(game.device().settings.consentUrl,
                             [](const HttpRequest& request) { return fetch(request.url); });

    game.advanceTicks(3);
    game.tap(*popupPart("txt_policy.btn"));
    EXPECT_THAT(game.stage().child<TextField>("McPolicy.txt").text(),
                HasSubstr("What is kept on this computer"));
    game.tap(game.stage().child("McPolicy.btnClose"));
    game.tap(*popupPart("agebtns20_age.mc.b1"));
    game.tap(*popupPart("btn_next"));
    answerParentsTask(game);
    // This link opens the advertising network's own form. The gate must not count as initialised
    // until that form is accepted, even though the popup has been dealt with.
    game.tap(*popupPart("txt_network.btn"));
    game.advanceTicks(3);
    EXPECT_FALSE(BootUp::instance().isInit());

    game.tap(game.stage().child("sampleConsentForm.accept"));
    PrivacyPolicy::INS().EUzone(game.stage());
    game.advanceTicks(5);
    EXPECT_EQ(log.count("+++[CONSENT_ACQUIRE]"), 1);
    EXPECT_TRUE(AdvertConsent::instance().selectPersonalisedAdsSupported());
    // 0 means the report has been delivered, here by the real server.
    EXPECT_EQ(PrivacyPolicy::INS().getGlobalValue("int_callback"), script::Value(0.0));
    EXPECT_NE(game.stage().find("McPrivacyBottomBar"), nullptr);
}

TEST(SampleConsentPopup, CanBeAnsweredOnAnUprightScreen) {
    // The popup is squeezed to fit this narrow shape, so the player proves its parts can still be
    // touched by getting from the first start to the playing page.
    TestGame game({.width = 768, .height = 1280, .prepare = serveSampleConsent});
    Player player(game);
    EXPECT_TRUE(player.playTo(Label::playpage)) << player.trouble();
}

}  // namespace
}  // namespace whisk
