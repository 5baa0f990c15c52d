/*
 * Checks the network dialog: requests stack up, and a dialog goes away through its own buttons or
 * through closeDialog(), which may be called when none is open.
 */
#include "services/nnetwork/nnetwork.h"

#include <gtest/gtest.h>

#include "support/test_stage.h"

namespace whisk {
namespace {

TEST(NNetwork, EachRequestStacksACentredDialogThatOnlyItsOwnButtonsRemove) {
    TestStage test;
    // A reference to the live list, so its size follows the dialogs.
    const auto& dialogs = test.stage().children();
    NNetwork(test.stage()).showDialog();
    NNetwork(test.stage()).showDialog();
    ASSERT_EQ(dialogs.size(), 2U);
    const auto lower = dialogs.front();
    EXPECT_EQ(TestStage::centreOf(*lower), stageRect.centre());

    test.tap(stageRect.centre());
    // Both dialogs are centred, so this point is covered by the upper one's button, and it is the
    // upper dialog that closes.
    test.tap(lower->child("okBtn"));
    ASSERT_EQ(dialogs.size(), 1U);
    EXPECT_EQ(dialogs.front(), lower);

    test.tap(lower->child("closeBtn"));
    EXPECT_TRUE(dialogs.empty());
}

TEST(NNetwork, ClosingADialogThatIsNotShownDoesNothing) {
    TestStage test;
    const NNetwork holder(test.stage());
    NNetwork::INS().closeDialog();
    NNetwork::INS().showDialog();
    NNetwork::INS().closeDialog();
    NNetwork::INS().closeDialog();
    EXPECT_TRUE(test.stage().children().empty());
}

}  // namespace
}  // namespace whisk
