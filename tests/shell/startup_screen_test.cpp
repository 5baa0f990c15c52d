/*
 * Follows the start-up from the first tick to the title: the wait for consent, the run of the
 * loading bar, the pause after it and the unlock entries written to the store. Each test makes its
 * own ShellGame, since ShellTest has already reached the title when a test body begins.
 */
#include "platform/stores.h"
#include "runtime/text/text_field.h"
#include "shell/shell_fixture.h"
#include "support/consent_player.h"
#include "support/log_capture.h"

namespace whisk {
namespace {

double fillOf(const Clip& bar) {
    return bar.child("loadbar.bar").scale().x;
}

TEST(StartupScreen, TheBarFillsFromEmptyInFiveSecondsOfTicksAndTheTitleFollowsASecondLater) {
    // Created before the game so that the lines logged during its construction are caught too.
    const LogCapture log;
    ShellGame game;
    const Clip& bar = *game.root().bar_content();
    EXPECT_TRUE(bar.child("wait2").showing());
    EXPECT_FALSE(game.root().display().child("toggles").showing());

    ASSERT_TRUE(game.advanceUntil([&] { return bar.currentFrame() == 1; }));
    EXPECT_LT(fillOf(bar), 0.01);
    EXPECT_EQ(bar.child<TextField>("loading").text().substr(0, 7), "LOADING");
    EXPECT_EQ(log.count("startFirebase consent acquired"), 1);

    // The other half takes 75 ticks, so the whole bar takes 150. The 950 ms and 100 ms that follow
    // close in on the full second between the filled bar and the title.
    ASSERT_TRUE(game.advanceUntil([&] { return fillOf(bar) == 0.5; }));
    EXPECT_EQ(bar.child<TextField>("Loader_txt").text(), "50%");
    game.advanceTicks(75);
    EXPECT_EQ(bar.child<TextField>("Loader_txt").text(), "100%");
    game.advance(950);
    ASSERT_EQ(game.root().currentLabel(), Label::startup);
    EXPECT_EQ(fillOf(bar), 1);
    EXPECT_TRUE(game.audio().silent());
    game.advance(100);
    EXPECT_EQ(game.root().currentLabel(), Label::playpage);
}

TEST(StartupScreen, NothingMovesUntilThePlayerHasAnsweredThoughTheResumePanelIsBackAfterFiveSeconds) {
    ShellGame game({.prepare = serveSampleConsent});
    // 4900 and 200 ms enclose the five-second mark, at which preloaderActive ends even though
    // nobody has answered.
    game.advance(4900);
    EXPECT_TRUE(game.root().preloaderActive);
    game.advance(200);
    EXPECT_FALSE(game.root().preloaderActive);

    game.advance(60'000);
    ASSERT_EQ(game.root().currentLabel(), Label::startup);
    EXPECT_FALSE(game.root().bar_content()->showing());
    ASSERT_TRUE(answerSamplePopup(game));
    const Milliseconds answered = game.now();
    ASSERT_TRUE(game.reach(Label::playpage));
    // The bar needs its full five seconds after the answer; the minute spent waiting is not
    // counted towards them.
    EXPECT_GT(game.now() - answered, 5000);
}

TEST(StartupScreen, TheTitleWaitsForAPlayerWhoIsAway) {
    ShellGame game;
    game.advance(1000);
    game.deactivate();
    ASSERT_FALSE(game.reach(Label::playpage));
    game.activate();
    EXPECT_TRUE(game.reach(Label::playpage));
}

TEST(StartupScreen, SetsMissingUnlocksToLockedAndKeepsTheOthers) {
    ShellGame game;
    // The value 1 has to outlast the restart. Entries 15 and 76 are filled in with 0, while 16 is
    // not among those filled in and stays absent.
    game.root().sharedobj.setNumber("icon_lock23", 1);
    game.restart();
    const Store& store = game.root().sharedobj;
    EXPECT_EQ(store.number("icon_lock23"), 1);
    EXPECT_EQ(store.number("icon_lock15"), 0);
    EXPECT_EQ(store.number("icon_lock16"), std::nullopt);
    EXPECT_EQ(store.number("icon_lock76"), 0);
}

}  // namespace
}  // namespace whisk
