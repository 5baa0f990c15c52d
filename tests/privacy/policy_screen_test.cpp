/*
 * Checks the policy text from cleaning to scrolling, and the cookie bar that links to it. The
 * screen asks the server for the text, keeps a good one for offline starts and falls back to a
 * plea to connect. Answers are set on the fake HTTP client before the start or restart that
 * fetches them, and what was cached carries over from one restart to the next.
 */
#include <gmock/gmock.h>

#include "privacy/policy_text.h"
#include "runtime/text/text_field.h"
#include "support/consent_player.h"
#include "support/test_gate.h"

namespace whisk {
namespace {

constexpr const char* policyPath = "privacy.mobile.html";

std::string policy(int lines) {
    std::string html = "<head>Hidden</head><body>";
    for (int line = 0; line < lines; ++line) {
        // A line has 45 characters, so 80 lines make 3600, enough to count as a policy, and 1500
        // lines make 67500, more than the 65535 that the overlong case needs.
        html += "We keep your secrets as well as our recipes.\n";
    }
    return html + "</body>";
}

class PolicyScreenTest : public testing::Test, public TestGate {
protected:
    TextField& text() {
        PrivacyPolicy::INS().show();
        return stage().child<TextField>("McPolicy.txt");
    }
    double knob() { return stage().child("McPolicy.btnScroll").y(); }
    std::size_t requests() { return fake().http.urls(policyPath).size(); }
};

TEST(PolicyText, CleaningDropsPairsOfBlanksBreakTagsAndAllButTheBody) {
    // Blanks go in pairs and are not merged into one: two vanish, three leave one. The break tag
    // is dropped in the form with a slash, while the bare one stays.
    EXPECT_EQ(cleanPolicyHtml("a  b   c\td<br /><br />e<br />f<br>"), "ab cdef<br>");
    EXPECT_EQ(cleanPolicyHtml("</body>a<body>b</body>c</body>"), "<body>b</body>");
    // Of 502 tabs 500 are removed, so the cleaning has a limit on its replacements.
    EXPECT_EQ(cleanPolicyHtml(std::string(502, '\t')), "\t\t");
    // In UTF-16 units these texts are 2999 and 3000 long, as é takes one unit and the cake two.
    // Counted in code points they would be equal.
    EXPECT_FALSE(countsAsPolicy(std::string(2998, 'a') + "é"));
    EXPECT_TRUE(countsAsPolicy(std::string(2998, 'a') + "🍰"));
}

TEST_F(PolicyScreenTest, WithoutAnyTextItRetriesFiveTimes) {
    start();
    EXPECT_EQ(text().text(), PolicyScreen::TXT_PLEASE_CONNECT);
    EXPECT_EQ(knob(), 295);
    advanceTicks(230);
    EXPECT_EQ(requests(), 1U);
    advanceTicks(10);
    EXPECT_EQ(requests(), 2U);
    // Time for many more attempts, yet the count ends at the first request plus five retries.
    advanceTicks(2000);
    EXPECT_EQ(requests(), 6U);
}

TEST_F(PolicyScreenTest, TheCacheServesOfflineAndSurvivesAnErrorPageButNotAnOverlongText) {
    fake().http.answer(policyPath, policy(100));
    start();
    const std::string shown = text().text();
    EXPECT_THAT(shown, testing::StartsWith("We keep"));

    // Far too short to be a policy. It is neither shown nor retried, and it must not replace the
    // cached text, which the failed request further down brings back.
    fake().http.answer(policyPath, "Not found");
    restart();
    advanceTicks(500);
    EXPECT_EQ(text().text(), PolicyScreen::TXT_PLEASE_CONNECT);
    EXPECT_EQ(requests(), 1U);

    fake().http.fail(policyPath);
    restart();
    advanceTicks(500);
    EXPECT_EQ(text().text(), shown);
    EXPECT_EQ(requests(), 1U);

    // Shown while online but not kept, and the shorter text cached before is gone too, so the next
    // offline start has nothing to show.
    fake().http.answer(policyPath, policy(1500));
    restart();
    EXPECT_GT(text().text().size(), 65535U);
    fake().http.fail(policyPath);
    restart();
    EXPECT_EQ(text().text(), PolicyScreen::TXT_PLEASE_CONNECT);
}

TEST_F(PolicyScreenTest, ItScrollsWithinItsRangeOverAPopupAndKeepsItsPlace) {
    fake().http.answer(policyPath, policy(80));
    showElements("btn_a:{ onPress:' goto=privacy;' }");
    // The policy screen opens over this button, so later touches here test both. Resetting clicked
    // shows whether the drag got through to the popup below.
    const Point button = centreOf(*popupPart("btn_a"));
    tap(button);
    run("btn_a.clicked=false;");
    const TextField& field = stage().child<TextField>("McPolicy.txt");

    drag(button, button + Point{0, 200});
    // The text already stands at its upper limit of -340, so dragging down moves nothing; 200
    // upwards then gives -540.
    EXPECT_EQ(field.y(), -340);
    EXPECT_EQ(value("btn_a.clicked"), "false");
    drag({600, 700}, {600, 500});
    EXPECT_EQ(field.y(), -540);
    for (int swipe = 0; swipe < 4; ++swipe) {
        drag({600, 700}, {600, 50});
    }
    EXPECT_NEAR(field.y() + field.textHeight(), 300, 1);
    EXPECT_EQ(knob(), 295);

    tap(stage().child("McPolicy.btnClose"));
    EXPECT_EQ(stage().find("McPolicy"), nullptr);
    tap(button);
    EXPECT_EQ(knob(), 295);
}

class CookieBarTest : public PolicyScreenTest {
protected:
    Node* ask(const std::string& answer, int height = 0) {
        fake().http.answer("cookie.privacy.php", answer);
        PrivacyPolicy::INS().EUzone(stage(), height);
        advanceTicks(1);
        return stage().find("McPrivacyBottomBar");
    }
};

TEST_F(CookieBarTest, ItShowsOnlyWhenTheServerSaysSoAndUntilOkay) {
    start();
    for (const char* answer : {"", "[true]", "{}", R"({"ans":false})", R"({"ans":0})", R"({"ans":""})"}) {
        EXPECT_EQ(ask(answer), nullptr) << answer;
    }
    const std::string yes = R"({"ans":1})";
    fake().http.answer("cookie.privacy.php", yes);
    // hideBar() comes between the request and its answer, which must then no longer bring up the
    // bar.
    PrivacyPolicy::INS().EUzone(stage());
    PrivacyPolicy::INS().hideBar();
    advanceTicks(1);
    EXPECT_EQ(stage().find("McPrivacyBottomBar"), nullptr);

    Node* bar = ask(yes);
    ASSERT_NE(bar, nullptr);
    // A height of 0 stands for the default of 150.
    EXPECT_EQ(bar->y(), 768 - 150);
    tap(bar->child("btnOk"));
    EXPECT_EQ(stage().find("McPrivacyBottomBar"), nullptr);
    restart();
    EXPECT_EQ(ask(yes), nullptr);
    PrivacyPolicy::INS().DEBUG = true;
    EXPECT_NE(ask("{}"), nullptr);
}

TEST_F(CookieBarTest, ALowBarFitsItsContentsAndItsLinkOpensThePolicy) {
    start();
    Node* bar =
        ask(R"({"ans":true, "learn_more_msg":"More", "learn_more_link":"https://consent.test/seen"})", 80);
    ASSERT_NE(bar, nullptr);
    const auto& message = bar->child<TextField>("txt");
    EXPECT_THAT(message.text(), testing::EndsWith("More"));
    EXPECT_LT(message.textHeight(), 80);
    EXPECT_NEAR(bar->child("btnOk").stageBounds().bottom(), 768, 0.01);

    // The link's words are appended to the message, so its last character lies in the link. The
    // address is fetched into the policy screen and not handed to the system.
    tap(message.toStage(message.characterBox(message.text().size() - 1)->centre()));
    EXPECT_NE(stage().find("McPolicy"), nullptr);
    EXPECT_EQ(fake().http.urls("/seen").size(), 1U);
    EXPECT_TRUE(fake().system.openedLinks.empty());
}

}  // namespace
}  // namespace whisk
