// The rate box, the leave and resume overlay and the no-network dialog, in the whole game.
#include "shell/shell_fixture.h"

namespace whisk {
namespace {

// Unlike ShellTest this does not go to the title first, so that a test can interrupt the game
// while it is still starting.
class OverlaysTest : public testing::Test, public ShellGame {
protected:
    Node& rateUsButton() { return screen().child("rateus_btn"); }
};

TEST_F(OverlaysTest, TheResumePanelHoldsBackTheTitleAndSilencesIt) {
    // Coming back brings the resume panel only once preloaderActive is false, so the interruption
    // has to wait for that.
    ASSERT_TRUE(advanceUntil([&] { return !root().preloaderActive; }));
    deactivate();
    activate();
    // This spends the whole waiting time of reach, to show that the title stays away until the
    // panel's button at {640, 340} is tapped.
    ASSERT_FALSE(reach(Label::playpage));
    tap({640, 340});
    ASSERT_TRUE(reach(Label::playpage));

    deactivate();
    activate();
    EXPECT_TRUE(fake().audio.silent());
    tap({640, 340});
    EXPECT_EQ(fake().audio.music(), "bgSound");
}

TEST_F(OverlaysTest, TheGameGoesOnBeneathTheResumePanelWithoutASound) {
    ASSERT_TRUE(reach(Label::playpage));
    visit(Label::purch5);
    deactivate();
    fake().audio.effectPlays.clear();
    advance(20'000);
    // Even a direct request for sound stays quiet beneath the panel. After the tap below, both
    // music and effects are heard again.
    root().activateSound(true);
    EXPECT_TRUE(fake().audio.effectPlays.empty());
    EXPECT_TRUE(fake().audio.silent());

    activate();
    tap({640, 340});
    root().clickSound();
    EXPECT_EQ(fake().audio.music(), "bgSound");
    EXPECT_TRUE(fake().audio.sounding(Sound::click));
}

TEST_F(OverlaysTest, TheRateUsButtonComesWithTheThirdVisitAndTheTitleAsksUntilThePlayerRates) {
    FakeRating& rating = fake().rating;
    ASSERT_TRUE(reach(Label::playpage));
    EXPECT_FALSE(rateUsButton().showing());
    EXPECT_EQ(rating.significantEvents, 1);
    visit(Label::levelpage);
    EXPECT_FALSE(rateUsButton().showing());
    // Visits are counted over all menu screens: the title was the first and the two jumps to the
    // carousel the second and third, although they go to the same label.
    visit(Label::levelpage);
    tap(rateUsButton());
    EXPECT_EQ(rating.dialogs, 1);

    rating.promptIsDue = true;
    visit(Label::playpage);
    EXPECT_TRUE(rateUsButton().showing());
    EXPECT_EQ(rating.dialogs, 2);

    // The prompt is still due at the next visit, so it is the player's choice alone that keeps the
    // dialog count at 2 and hides the button.
    rating.dispatchEvent(Rating::rateChosen);
    visit(Label::playpage);
    EXPECT_FALSE(rateUsButton().showing());
    EXPECT_EQ(rating.dialogs, 2);
}

TEST_F(OverlaysTest, MoreGamesSaysSoWhenThereIsNoNetwork) {
    ASSERT_TRUE(reach(Label::playpage));
    fake().reachability.reachable = false;
    tap(root().moreBtn());
    EXPECT_NE(stage().find("NNetworkDialogMc"), nullptr);
}

}  // namespace
}  // namespace whisk
