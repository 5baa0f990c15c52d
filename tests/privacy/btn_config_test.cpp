/*
 * Puts the config button on hosts at various places and checks where it lands, which menu frame it
 * shows and which shared button it carries. The shared buttons belong to PrivacyPolicy, so start()
 * has to come before a button is placed.
 */
#include <gtest/gtest.h>

#include "runtime/library.h"
#include "support/test_gate.h"

namespace whisk {
namespace {

class BtnConfigTest : public testing::Test, public TestGate {
protected:
    Node& place(Node& screen, Point position) {
        Node& host = screen.add();
        host.setPosition(position);
        gate().addConfigBtn(host);
        return host.child("BtnConfigMc");
    }
};

TEST_F(BtnConfigTest, ItGoesToTheCornerOfItsQuadrantWithTheSharedButtons) {
    start();
    struct Row {
        Point host;
        Point corner;
        int frame;
    };
    // Corners lie 62 inside the 1280 by 768 stage: 1280 - 62 = 1218 and 768 - 62 = 706. The last
    // host, exactly on the middle at x 640, goes to the upper left although its y is 700.
    for (const auto& [host, corner, frame] :
         {Row{{600, 300}, {62, 62}, 1}, Row{{700, 10}, {1218, 62}, 3}, Row{{700, 400}, {1218, 706}, 5},
          Row{{5, 700}, {62, 706}, 7}, Row{{640, 700}, {62, 62}, 1}}) {
        Node& button = place(stage(), host);
        EXPECT_NEAR(distance(button.toStage(), corner), 0, 1e-6);
        EXPECT_EQ(button.child<Clip>("menu").currentFrame(), frame);
        EXPECT_TRUE(button.contains(*PrivacyPolicy::INS().btnMainPrivacy()));
    }

    run("btnMainConsent=1;");
    PrivacyPolicy::INS().btnConfigMagnetCorner = false;
    // Without the magnet x stays at 800, but y is still pulled in from 760 to 706.
    Node& button = place(stage(), {800, 760});
    EXPECT_NEAR(distance(button.toStage(), {800, 706}), 0, 1e-6);
    EXPECT_EQ(button.child<Clip>("menu").currentFrame(), 6);
    EXPECT_TRUE(button.contains(*PrivacyPolicy::INS().btnMainConsent()));
}

TEST_F(BtnConfigTest, ItsHostLeavesWhenTheScreenShowsAnotherFrame) {
    start();
    Clip& screen = stage().library().addClip(stage(), "BtnConfigMc").clip("btnConfig");
    const auto host = place(screen, {100, 100}).parent()->weak_from_this();
    advanceTicks(2);
    EXPECT_FALSE(host.expired());
    screen.gotoAndStop(2);
    advanceTicks(1);
    EXPECT_TRUE(host.expired());
}

}  // namespace
}  // namespace whisk
