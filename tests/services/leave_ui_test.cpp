/*
 * Exercises the panel that covers the game after it loses the foreground or when the player asks
 * to quit. A fake host records sound, banners and outside screens, while key presses, taps and
 * changes of activation arrive through the test stage. The panel is a child of the stage named
 * LeaveUi that exists just while it is open, and it has two faces, one for resuming and one for
 * leaving.
 */
#include "services/leave_ui.h"

#include <gtest/gtest.h>

#include "runtime/pointer.h"
#include "runtime/shapes.h"
#include "support/fake_host.h"

namespace whisk {
namespace {

class LeaveUiTest : public testing::Test {
protected:
    // Members are built first, in the order test, host, overlay, so this tick already runs with
    // the overlay in place.
    LeaveUiTest() { test.advanceTicks(1); }

    // Use it while the panel is open, since the path starts at the LeaveUi child that closing
    // removes.
    Node& part(const std::string& path) { return test.stage().child("LeaveUi." + path); }
    bool open() { return test.stage().find("LeaveUi") != nullptr; }

    TestStage test;
    FakeHost host{test};
    LeaveUi overlay{host};
};

TEST_F(LeaveUiTest, LosingTheForegroundSilencesTheGameUntilThePanelIsTapped) {
    test.deactivate();
    EXPECT_TRUE(overlay.backgroundMode());
    test.activate();
    EXPECT_FALSE(overlay.backgroundMode());
    EXPECT_TRUE(overlay.resumeOn());
    EXPECT_TRUE(part("resume_ui").showing());
    EXPECT_FALSE(part("leave_ui").showing());
    // Returning to the foreground is not enough: sound and banner stay off until the tap below.
    EXPECT_FALSE(host.soundOn);
    EXPECT_FALSE(host.adBannerVisible);

    test.tap({100, 100});

    EXPECT_FALSE(open());
    EXPECT_FALSE(overlay.resumeOn());
    EXPECT_TRUE(host.soundOn);
    EXPECT_TRUE(host.adBannerVisible);
}

TEST_F(LeaveUiTest, AnOutsideScreenKeepsThePanelClosedAndAPromotionDoesSoOnce) {
    for (bool* flag : {&host.preloaderActive, &host.nimbrelInterstitial}) {
        // The first round leaves this flag set, so it is cleared to let the second round depend on
        // the interstitial flag alone.
        host.preloaderActive = false;
        *flag = true;
        test.deactivate();
        test.activate();
        EXPECT_FALSE(open());
        EXPECT_TRUE(host.soundOn);
    }
    // The test did not clear the interstitial flag, yet the panel opens now: the flag excuses a
    // single absence.
    test.deactivate();
    EXPECT_TRUE(open());
}

TEST_F(LeaveUiTest, BackAndMenuAskBeforeQuitting) {
    test.key(Key::search);
    EXPECT_FALSE(open());

    test.key(Key::back);
    test.tap(part("leave_ui.leaveui_no"));
    EXPECT_FALSE(open());
    EXPECT_TRUE(host.soundOn);
    EXPECT_FALSE(test.fake().system.quitAsked);

    test.key(Key::menu);
    test.tap(part("leave_ui.leaveui_yes"));
    EXPECT_TRUE(test.fake().system.quitAsked);
}

TEST_F(LeaveUiTest, TheFacesReplaceEachOtherUnderOneBanner) {
    test.deactivate();
    test.activate();
    // The back key arrives while the resume face is up, so the panel stays open and changes its
    // face.
    test.key(Key::back);
    EXPECT_FALSE(overlay.resumeOn());
    EXPECT_FALSE(part("resume_ui").showing());
    // These bounds are centred on (640, 384): 32 + 1216 / 2 and 19.5 + 729 / 2.
    EXPECT_EQ(part("leave_ui").stageBounds(), (Rect{32, 19.5, 1216, 729}));

    ASSERT_EQ(host.promotionBanners.size(), 1U);
    const BannerSlot& slot = host.promotionBanners.front();
    EXPECT_NEAR(slot.place.x, 313.12, 0.01);
    EXPECT_NEAR(slot.place.height, 224.775, 0.01);
    EXPECT_NEAR(slot.iconArea.y, 14.985, 0.01);
    EXPECT_NEAR(slot.thumbSize, 182.03, 0.01);
}

TEST_F(LeaveUiTest, ThePanelCanBeTappedAwayWhileSomethingIsCarried) {
    Scope kitchen(test.stage());
    Node& egg = test.stage().add<Rectangle>(Rect{-40, -40, 80, 80}, white);
    // Puts the pointer at a known point before the drag, which is where the egg must still be at
    // the end.
    test.tap({300, 300});
    kitchen.startDrag(egg);
    kitchen.hidePointer();
    int heard = 0;
    // These listeners sit on the stage itself and count pointer events that get past the open
    // panel; none may.
    for (const EventType type : {events::over, events::move, events::press, events::click}) {
        kitchen.listen(test.stage(), type, [&](Event&) { ++heard; });
    }
    test.deactivate();
    test.activate();
    EXPECT_NE(test.stage().pointer().cursor(), Cursor::hidden);

    test.tap({5, 5});
    test.tap({900, 500});

    EXPECT_FALSE(open());
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(egg.position(), (Point{300, 300}));
    // The game had hidden the pointer, the panel showed it for its own use, and closing has to
    // restore the hidden state.
    EXPECT_EQ(test.stage().pointer().cursor(), Cursor::hidden);
}

}  // namespace
}  // namespace whisk
