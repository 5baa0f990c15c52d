/*
 * Checks how a Scroller moves its content under drags, flicks and arrows, and which presses it
 * passes on as taps. Time goes by in ticks, so a glide can be written down as the list of its
 * steps and compared exactly. Content moves up as its y falls, from 0 at the top to -3000 at the
 * bottom end.
 */
#include "screens/decorate/scroller.h"

#include <gtest/gtest.h>

#include <numeric>

#include "runtime/shapes.h"
#include "support/test_stage.h"

namespace whisk {
namespace {

using Steps = std::vector<double>;

class ScrollerTest : public testing::Test {
protected:
    static constexpr double bottom = -3000;

    Node& block(const Rect& rect) { return test.stage().add<Rectangle>(rect, white); }

    /// How far the content moves up in each tick until it rests.
    Steps glideOut() {
        // A tick without movement ends the list, so a pause within a glide would look like its
        // end. Steps upward are positive.
        Steps steps;
        for (;;) {
            const double before = content.y();
            test.advanceTicks(1);
            if (content.y() == before) {
                return steps;
            }
            steps.push_back(before - content.y());
        }
    }

    /// A drag upward whose last move is `speed` long.
    void flick(double speed) {
        test.press({100, 700});
        test.move({100, 680});
        // This last move alone sets the speed; the 20 before it do not count towards it.
        test.move({100, 680 - speed});
        test.release();
    }

    void click(const Node& arrow) {
        test.press(TestStage::centreOf(arrow));
        test.release();
    }

    // The order matters: the blocks are made on this stage, and the scroller at the end takes the
    // blocks and the handler.
    TestStage test;
    Node& content = block({0, 0, 200, 4000});
    Node& up = block({300, 0, 100, 100});
    Node& down = block({300, 600, 100, 100});
    int taps = 0;
    EventHandler countTap = [this](Event&) { ++taps; };
    Scroller scroller{
        test.stage(),
        {.content = content, .upArrow = up, .downArrow = down, .bottom = bottom, .onTap = countTap}};
};

TEST_F(ScrollerTest, GlidesOnWithTheSpeedOfTheLastMove) {
    // A step is the speed, but at most 200. The speed falls by 10 a tick, or by 20 while it is
    // above 200. So 250 goes on as 230, 210 and 190, which gives the steps 200, 200, 200, 190; and
    // 201 falls to 181.
    const struct {
        double speed;
        Steps begins;
        std::size_t ticks;
        double distance;
    } glides[] = {
        {7, {7}, 1, 7},
        {60, {60, 50, 40, 30, 20, 10}, 6, 210},
        {200, {200, 190}, 20, 2100},
        {201, {200, 181, 171}, 20, 1929},
        {250, {200, 200, 200, 190, 180}, 22, 2500},
    };
    for (const auto& glide : glides) {
        SCOPED_TRACE(glide.speed);
        // Back to the top each time, so that no glide is cut short by the bottom end.
        scroller.rewind();
        flick(glide.speed);
        const Steps steps = glideOut();
        // Has to stop the test on failure, since the next line reads that many steps from the
        // list.
        ASSERT_EQ(steps.size(), glide.ticks);
        EXPECT_EQ(Steps(steps.begin(), steps.begin() + std::ssize(glide.begins)), glide.begins);
        EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0.0), glide.distance);
    }
    EXPECT_EQ(taps, 0);
}

TEST_F(ScrollerTest, ArrowsPushAndDimAtTheirEnds) {
    EXPECT_EQ(up.alpha(), 0.5);
    click(down);
    // One click moves the content by 320 in all, which the way back from the bottom confirms
    // below.
    EXPECT_EQ(glideOut(), (Steps{75, 65, 55, 45, 35, 25, 15, 5}));
    EXPECT_EQ(up.alpha(), 1);
    EXPECT_EQ(down.alpha(), 1);

    content.setY(bottom + 100);
    click(down);
    // With 100 left to go, the second step is cut from 65 to 25.
    EXPECT_EQ(glideOut(), (Steps{75, 25}));
    EXPECT_EQ(down.alpha(), 0.5);

    click(up);
    glideOut();
    EXPECT_EQ(content.y(), bottom + 320);
    EXPECT_EQ(down.alpha(), 1);
}

// Sideways travel does not matter: 60 across is still a tap, while 10 upward is not and 9 is. Held
// for 180 ms it counts, for 250 it does not.
TEST_F(ScrollerTest, OnlyABriefPressWithLittleUprightTravelIsATap) {
    const struct {
        const char* what;
        Milliseconds held;
        Point travel;
        int taps;
    } presses[] = {
        {"still", 180, {0, 0}, 1},    {"wobbling", 0, {3, -9}, 1}, {"sideways", 0, {60, 0}, 1},
        {"too long", 250, {0, 0}, 0}, {"too far", 0, {0, -10}, 0},
    };
    for (const auto& press : presses) {
        taps = 0;
        test.press({100, 400});
        test.advance(press.held);
        test.move(Point{100, 400} + press.travel);
        test.release();
        EXPECT_EQ(taps, press.taps) << press.what;
    }
}

TEST_F(ScrollerTest, ADragStopsAtTheEndAndFollowsAgainFromTheGrabbedPoint) {
    test.press({100, 300});
    test.glide({100, 500});
    // Pulled down at the top, the content stays put.
    EXPECT_EQ(content.y(), 0);
    test.glide({100, 250});
    test.advanceTicks(5);
    // Measured from where it was grabbed: 250 - 300. Counted from the turning point at 500 it
    // would be -250.
    EXPECT_EQ(content.y(), -50);

    // The content is 200 wide, so x = 260 is beside it, with the finger still down.
    test.move({260, 250});
    glideOut();
    const double left = content.y();
    test.move({100, 100});
    EXPECT_EQ(content.y(), left) << "leaving the content ends the drag";
}

TEST_F(ScrollerTest, AGlideGoesOnUnderARestingFingerAndAfterARewind) {
    flick(100);
    test.press({100, 400});
    test.advanceTicks(2);
    scroller.rewind();
    // Two ticks used up the steps 100 and 90. Neither the new press nor the rewind takes away the
    // speed of 80 that is left.
    EXPECT_EQ(glideOut(), (Steps{80, 70, 60, 50, 40, 30, 20, 10}));
}

}  // namespace
}  // namespace whisk
