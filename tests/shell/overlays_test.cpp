// The rate box, the leave and resume overlay and the no-network dialog, in the whole game.
#include <gtest/gtest.h>

#include "shell/screen.h"
#include "support/test_game.h"

namespace whisk {
namespace {

class OverlaysTest : public testing::Test {
protected:
    GameRoot& root() { return test.game().root(); }
    Node& rateUsButton() { return root().screen()->view().child("rateus_btn"); }

    bool reach(Label label) {
        return test.advanceUntil([&] { return root().currentLabel() == label; });
    }

    void visit(Label label) {
        root().jumpTo(label);
        test.advanceTicks(1);
    }

    TestGame test;
};

TEST_F(OverlaysTest, TheResumePanelHoldsBackTheTitleAndSilencesIt) {
    ASSERT_TRUE(test.advanceUntil([&] { return !root().preloaderActive; }));
    test.deactivate();
    test.activate();
    ASSERT_FALSE(reach(Label::playpage));
    test.tap({640, 340});
    ASSERT_TRUE(reach(Label::playpage));

    test.deactivate();
    test.activate();
    EXPECT_TRUE(test.fake().audio.silent());
    test.tap({640, 340});
    EXPECT_EQ(test.fake().audio.music(), "bgSound");
}

TEST_F(OverlaysTest, TheRateUsButtonComesWithTheThirdVisitAndTheTitleAsksUntilThePlayerRates) {
    FakeRating& rating = test.fake().rating;
    ASSERT_TRUE(reach(Label::playpage));
    EXPECT_FALSE(rateUsButton().showing());
    EXPECT_EQ(rating.significantEvents, 1);
    visit(Label::levelpage);
    EXPECT_FALSE(rateUsButton().showing());
    visit(Label::levelpage);
    test.tap(rateUsButton());
    EXPECT_EQ(rating.dialogs, 1);

    rating.promptIsDue = true;
    visit(Label::playpage);
    EXPECT_TRUE(rateUsButton().showing());
    EXPECT_EQ(rating.dialogs, 2);

    rating.dispatchEvent(Rating::rateChosen);
    visit(Label::playpage);
    EXPECT_FALSE(rateUsButton().showing());
    EXPECT_EQ(rating.dialogs, 2);
}

TEST_F(OverlaysTest, MoreGamesSaysSoWhenThereIsNoNetwork) {
    ASSERT_TRUE(reach(Label::playpage));
    test.fake().reachability.reachable = false;
    test.tap(root().moreBtn());
    EXPECT_NE(test.stage().find("NNetworkDialogMc"), nullptr);
}

}  // namespace
}  // namespace whisk
