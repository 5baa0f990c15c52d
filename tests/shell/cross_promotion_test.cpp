/*
 * Runs the whole game with sample promotion answers and checks how the list of games, a trip to
 * the store and the promotion after a recipe affect the music, the resume panel and the banner.
 * The fixture has already played to Label::playpage when a test body begins. The start-up test
 * builds its own game instead, since it needs a player who has not yet given consent.
 */
#include <gmock/gmock.h>

#include "support/consent_player.h"
#include "support/player/player.h"
#include "support/player/sight.h"
#include "support/sample_promotion.h"

namespace whisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class CrossPromotionInTheGame : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on from the wrong
    // screen.
    void SetUp() override { ASSERT_TRUE(player.playTo(Label::playpage)) << player.trouble(); }

    void visitTheStore() {
        game.deactivate();
        game.advance(500);
        game.activate();
    }
    Node* showing(std::string_view name) { return findShowing(game.stage(), name); }

    // Has to stay the first member: the three below are initialised from it, in the order of
    // declaration.
    TestGame game{{.prepare = serveSamplePromotion}};
    GameRoot& root = game.game().root();
    FakeDevice& fake = game.fake();
    Player player{game};
};

TEST(CrossPromotionAtStartUp, AsksTheServerNothingBeforeThePlayerHasAgreed) {
    TestGame game({.prepare = serveSampleConsent});
    const auto server = game.device().settings.promotionUrl;
    game.advance(10'000);
    EXPECT_THAT(game.fake().http.urls(server), IsEmpty());

    ASSERT_TRUE(answerSamplePopup(game));
    // The same ten seconds pass before and after the answer, so the earlier lack of requests
    // cannot be due to too short a wait.
    game.advance(10'000);
    EXPECT_THAT(game.fake().http.urls(server),
                ElementsAre(HasSubstr("install=false&instantiate=true&installed_games=null")));
}

TEST_F(CrossPromotionInTheGame, ATripToTheStoreFromTheListIsSilentAndEndsWithoutTheResumePanel) {
    game.advance(2000);
    game.tap(root.moreBtn());
    game.tap({600, 250});
    EXPECT_THAT(fake.system.openedLinks, ElementsAre(HasSubstr("store/2")));
    // The music ends with the tap itself, before the game has been deactivated.
    EXPECT_EQ(fake.audio.music(), "");

    visitTheStore();
    EXPECT_NE(fake.audio.music(), "");
    EXPECT_EQ(showing("resume_ui"), nullptr);
    ASSERT_TRUE(player.playTo(Label::levelpage)) << player.trouble();
    EXPECT_EQ(showing("moreGames"), nullptr);
}

TEST_F(CrossPromotionInTheGame, TheMusicWaitsForAStoreThatComesToTheFrontButNotForOneThatNeverDoes) {
    game.advance(2000);
    game.tap(root.moreBtn());
    game.tap({600, 250});
    game.deactivate();
    // Ten seconds do not bring the music back while the game is deactivated. After the second tap
    // below no store comes to the front, and there the same ten seconds are enough.
    game.advance(10'000);
    EXPECT_EQ(fake.audio.music(), "");
    game.activate();

    game.tap({600, 250});
    EXPECT_EQ(fake.audio.music(), "");
    game.advance(10'000);
    EXPECT_NE(fake.audio.music(), "");
    // The trip that never happened is forgotten by now, so this counts as an ordinary interruption
    // and brings the resume panel.
    game.deactivate();
    EXPECT_NE(showing("resume_ui"), nullptr);
}

TEST_F(CrossPromotionInTheGame, TheBackKeyClosesTheListAndThenOpensTheLeaveDialogWithABanner) {
    game.advance(2000);
    game.tap(root.moreBtn());
    game.key(Key::back);
    EXPECT_EQ(showing("moreGames"), nullptr);
    EXPECT_EQ(showing("leave_ui"), nullptr);

    game.key(Key::back);
    game.advance(200);
    ASSERT_NE(showing("icoCont"), nullptr);
    EXPECT_TRUE(withinReach(*showing("icoCont")));
}

TEST_F(CrossPromotionInTheGame, ARecipeEndsWithThePromotionAndThenTheBanner) {
    root.jumpTo(Label::deco3);
    ASSERT_TRUE(player.playUntil([&] { return showing("promotion") != nullptr; })) << player.trouble();
    EXPECT_TRUE(root.nimbrelInterstitial);
    ASSERT_TRUE(player.playUntil([&] { return showing("promotion") == nullptr; })) << player.trouble();

    // The flag was true while the promotion showed and has to be cleared once it is gone. The
    // banner is expected only from here on, and the impression is reported once for the whole
    // showing.
    EXPECT_FALSE(root.nimbrelInterstitial);
    ASSERT_NE(showing("icoCont"), nullptr);
    EXPECT_TRUE(withinReach(*showing("icoCont")));
    EXPECT_THAT(fake.http.urls("interstitialImpression"), SizeIs(1));
    ASSERT_TRUE(player.playTo(Label::levelpage)) << player.trouble();
}

}  // namespace
}  // namespace whisk
