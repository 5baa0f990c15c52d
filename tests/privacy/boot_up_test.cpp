/*
 * Starts the consent gate on a fake device with a fake HTTP client and checks how far it gets. A
 * script is fetched, its header runs, a popup collects the answers, and goto=game lets the start
 * go on to the recorded steps and the report. A built-in script with the strictest choices takes
 * over when the fetched one is missing, late, empty or offers no way on. Saved variables outlive
 * restart(), so later starts in a test depend on what earlier ones stored.
 */
#include <gmock/gmock.h>

#include "support/consent_player.h"
#include "support/test_gate.h"

namespace whisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The script request and the report go to the same consent.php; the former carries os=, so the
// str_ prefix tells them apart.
const std::string reportMark = "str_os=";
const std::string oneButton =
    "onStart:' btnMainConsent=1; int_replays=1;' popup_group:{ popup_a:{ btn_ok:{ onPress:' int_agree=1; "
    "int_iba=1; str_app_ids=str_a,b; str_keys=str_1,2; goto=game;' } } }";

class BootUpTest : public testing::Test, public TestGate {
protected:
    void expectStrictestConsent() {
        EXPECT_EQ(acquired(), 1);
        EXPECT_TRUE(gate().isCoppa() && gate().isCoppaEU() && gate().isCoppaWR());
        EXPECT_FALSE(gate().isIBA());
        EXPECT_EQ(gate().approximativeRegion(), std::nullopt);
        EXPECT_EQ(value("int_agree"), "null");
        EXPECT_EQ(PrivacyPolicy::INS().btnMainConsent()->scale().x, 0);
        EXPECT_FALSE(shadeUp());
    }

    void agree() {
        tap(*popupPart("btn_ok"));
        advanceTicks(5);
    }
};

TEST_F(BootUpTest, AFirstStartWaitsForThePopupAndThenReportsOnce) {
    fake().http.answer(reportMark, "");
    start(oneButton);
    // Far longer than the 4000 to 6000 after which an empty answer is given up on, so an open
    // popup must hold that fallback off.
    advance(20'000);
    EXPECT_THAT(steps, ElementsAre("appGroup"));
    EXPECT_THAT(fake().http.urls("consent.php"),
                ElementsAre("https://consent.test/consent.php?&application_id=com.example.whisk&os=AND"));
    EXPECT_EQ(gate().trackingId(), "");
    EXPECT_EQ(gate().networkState(), nullptr);

    agree();
    // The second step is the word scan with str_app_ids and str_keys run together: scan, then a,b,
    // then 1,2.
    EXPECT_THAT(steps, ElementsAre("appGroup", "scana,b1,2", "watcher", "acquire"));
    EXPECT_TRUE(gate().isInit() && gate().isIBA());
    EXPECT_EQ(gate().advertiserId(), services().advertisingId.identifier.id);
    EXPECT_EQ(AdvertConsent::instance().getTrackingId(), services().application.deviceId);
    // Parameters come sorted by name. int_callback is still 1 in the request and drops to 0 once
    // the answer is in, which marks the report as delivered.
    EXPECT_THAT(
        fake().http.urls(reportMark),
        ElementsAre("https://consent.test/consent.php?int_agree=1&int_btn_consent=1&int_callback=1&int_iba=1"
                    "&int_replays=1&str_app_ids=a,b&str_keys=1,2&str_os=AND"));
    EXPECT_EQ(value("int_callback"), "0");
    EXPECT_FALSE(log.contains("secret"));
    EXPECT_TRUE(log.contains("Advertiser Id : ***5678"));
}

TEST_F(BootUpTest, AReturningPlayerReplaysTheHeaderAndSendsOnlyAReportThatIsStillOwed) {
    start(oneButton);
    agree();
    // Both are changed after the popup closed. The replayed header puts int_replays back to 1,
    // while int_afterTheSave keeps 7 and so must have been saved.
    run("int_replays=0; int_afterTheSave=7;");

    // The report is still owed from the first start and goes out during this restart; the next one
    // finds it delivered and requests nothing from consent.php.
    fake().http.answer(reportMark, "");
    restart();
    EXPECT_EQ(acquired(), 1);
    EXPECT_FALSE(shadeUp());
    EXPECT_EQ(value("int_replays"), "1");
    EXPECT_EQ(value("int_afterTheSave"), "7");
    EXPECT_EQ(PrivacyPolicy::INS().btnMainConsent()->scale().x, 1);
    EXPECT_THAT(fake().http.urls("consent.php"), ElementsAre(HasSubstr("int_callback=1")));

    restart();
    EXPECT_EQ(acquired(), 1);
    EXPECT_THAT(fake().http.urls("consent.php"), IsEmpty());
}

TEST_F(BootUpTest, AnswersOfAPopupLeftOpenAreNotKept) {
    showElements("");
    run("int_agree=1;");
    restart();
    EXPECT_TRUE(shadeUp());
}

TEST_F(BootUpTest, WithoutAnAnswerTheBuiltInScriptAppliesAtThe151stTickAndNothingIsReported) {
    fake().http.hold("consent.php");
    start();
    // The switch comes 147 ticks after start() returns, so a change in how many ticks start()
    // itself runs moves these numbers.
    advanceTicks(146);
    EXPECT_EQ(value("int_coppa"), "null");
    advanceTicks(1);
    EXPECT_EQ(value("int_coppa"), "1");

    fake().http.answer("consent.php", oneButton);
    advance(1000);
    expectStrictestConsent();
    EXPECT_THAT(fake().http.urls(reportMark), IsEmpty());
}

TEST_F(BootUpTest, AnEmptyAnswerWaitsForTheWatchdog) {
    start("");
    advance(4000);
    EXPECT_EQ(acquired(), 0);
    advance(2000);
    expectStrictestConsent();
}

TEST_F(BootUpTest, AFailedRequestAppliesTheBuiltInScriptOnceAndSaysSoToTheServer) {
    start();
    expectStrictestConsent();
    // Long enough for the watchdog to come due as well; it must not apply the script a second
    // time.
    advance(10'000);
    EXPECT_EQ(log.count("loadDefaultGlobVar()"), 1);
    EXPECT_THAT(fake().http.urls(reportMark), ElementsAre(HasSubstr("int_agree=null&int_callback=0")));
    EXPECT_THAT(services().form.updates, IsEmpty());

    restart();
    EXPECT_EQ(fake().http.urls("consent.php?&").size(), 1U);
}

TEST_F(BootUpTest, AScriptThatLeavesNothingToAnswerGivesWayToTheBuiltInOne) {
    // Used twice, this makes six gotos that lead back to the popup they stand in. A search for a
    // way out has to remember where it has been, or it would go round without end.
    const std::string manyWaysRound = "ctrl_a:{ onStart:' goto=p; goto=p;', onStart:' goto=p;' } ";
    for (const std::string& script : std::vector<std::string>{
             "<html><body onload='login()'>Welcome to the hotspot</body></html>",
             "onStart:' int_iba=1; int_agree=1;'",
             "popup_group:{ }",
             "popup_group:{ p:{ txt_a:{ text:'No way on' } } }",
             "popup_group:{ p:{ ctrl_a:{ onEf:' goto=missing;' } } }",
             "popup_group:{ p:{ " + manyWaysRound + manyWaysRound + "} }",
         }) {
        SCOPED_TRACE(script);
        fake().http.answer("consent.php?&", script);
        restart();
        expectStrictestConsent();
    }
}

TEST_F(BootUpTest, AnAgreementOtherThanOneGoesOnAtOnceAndTheScriptRunsOnlyItsHeader) {
    // A stored 0 counts as an answer just as 1 does; an unset int_agree is what brings the popup
    // up.
    seedConsent(fake(), {{"int_agree", 0.0}});
    start(oneButton);
    EXPECT_EQ(acquired(), 1);
    EXPECT_EQ(value("int_replays"), "1");
    EXPECT_FALSE(shadeUp() || gate().isCoppa());
}

TEST_F(BootUpTest, ADeviceWithoutAnyServiceStartsWithoutIdentifiers) {
    seedConsent(fake(), {{"int_iba", 1.0}, {"int_fundingchoice", 1.0}});
    device().consentForm = nullptr;
    device().advertisingId = nullptr;
    device().applicationServices = nullptr;
    fake().system.facts.runtimeVersion = "IOS 1";
    start();
    EXPECT_THAT(steps, ElementsAre("appGroup", "watcher", "acquire"));
    EXPECT_EQ(gate().trackingId(), std::nullopt);
    EXPECT_EQ(value("int_iba"), "0");
    EXPECT_EQ(BootUp::init(host(), {}).get(), &gate());
}

TEST_F(BootUpTest, AScriptsTextCannotChangeTheReport) {
    fake().system.facts.applicationId = "a b&c";
    // The & and = inside str_a would add an int_iba parameter to the report if they were not
    // percent-encoded. goto=game in the header ends the start without a popup.
    start("onStart:' str_a=str_x&int_iba=1#%+é; int_b&c=1; int_from_menu=1; btnMainConsent=0.5; goto=game;'");
    EXPECT_THAT(fake().http.urls(),
                ElementsAre("https://consent.test/privacy.mobile.html?application_id=a%20b%26c&os=AND",
                            "https://consent.test/consent.php?&application_id=a%20b%26c&os=AND",
                            "https://consent.test/consent.php?int_b%26c=1&int_btn_consent=0.5&int_callback=1"
                            "&str_a=x%26int_iba%3D1%23%25%2B%C3%A9&str_os=AND"));
}

TEST_F(BootUpTest, TheConsentButtonWithoutItsPopupLeavesTheChoicesAndTheScreenAsTheyWere) {
    start(oneButton);
    agree();
    // oneButton holds just popup_a, so the press finds no popup to show, yet int_from_menu is set.
    PrivacyPolicy::INS().btnMainConsent()->dispatchEvent(events::press);
    EXPECT_FALSE(shadeUp() || gate().isCoppa());
    EXPECT_EQ(value("int_from_menu"), "1");
    EXPECT_EQ(acquired(), 1);
}

}  // namespace
}  // namespace whisk
