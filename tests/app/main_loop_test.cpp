/*
 * Runs the main loop against a scripted window in simulated time, so that seconds of play pass
 * without waiting. A test fills the script with input by time, hooks what it measures to the scope
 * and calls runFor, which adds the closing of the window and hands control to the loop. The loop
 * asks the window for input, the window moves the clock on, and the test then reads the counts and
 * times left behind.
 */
#include "app/main_loop.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "runtime/scope.h"
#include "support/test_stage.h"

namespace whisk {
namespace {

using Kind = Input::Kind;

/// Its clock moves only while the loop waits.
class ScriptedWindow : public Window {
public:
    // Entries with the same time keep the order of their insertion, which the test of repeated
    // notices relies on.
    std::multimap<Milliseconds, Input> script;
    std::vector<PixelRect> presented;
    int frames = 0;

    Milliseconds now() const override { return now_; }
    void sleep(Milliseconds length) override { now_ += length; }
    PixelView surface() override { return pixels_.view(); }
    void setCursor(Cursor) override {}

    std::vector<Input> waitForInput(Milliseconds timeout) override {
        ++frames;
        // Wakes at the next entry or after the timeout, whichever is sooner; an entry already due
        // leaves the clock alone. At 100 with a timeout of 50, an entry at 120 gives 120 and one
        // at 300 gives 150. The script must not be empty here, which the close added by runFor
        // ensures.
        now_ = std::clamp(script.begin()->first, now_, now_ + timeout);
        std::vector<Input> inputs;
        while (!script.empty() && script.begin()->first <= now_) {
            inputs.push_back(script.extract(script.begin()).mapped());
        }
        return inputs;
    }

    void present(const std::vector<PixelRect>& damage) override {
        presented.insert(presented.end(), damage.begin(), damage.end());
    }

private:
    Milliseconds now_ = 0;
    Image pixels_ = Image::filled(320, 192);
};

class MainLoopTest : public testing::Test {
protected:
    void runFor(Milliseconds length) {
        window.script.insert({length, {.kind = Kind::close}});
        runMainLoop(window, stage, test.device());
    }

    TestStage test;
    Stage& stage = test.stage();
    Scope scope{stage};
    ScriptedWindow window;
};

TEST_F(MainLoopTest, AStillScreenSleepsAndIsDrawnAgainOnlyWhenExposed) {
    window.script.insert({5000, {.kind = Kind::exposed}});
    runFor(10'000);
    EXPECT_LE(window.frames, 15);
    // One full drawing is for the start and the other for the exposure at 5000.
    EXPECT_EQ(window.presented, std::vector(2, PixelRect{0, 0, 320, 192}));
}

TEST_F(MainLoopTest, AFloodOfInputGivesSixtyFramesAndThirtyTicksASecond) {
    // One input per millisecond would wake a loop without a frame limit about 2000 times, where
    // two seconds at sixty frames need about 120.
    for (Milliseconds time = 0; time < 2000; ++time) {
        window.script.insert({time, {.kind = Kind::move, .position = {time / 2, 10}}});
    }
    int ticks = 0;
    scope.onTick([&] { ++ticks; });
    runFor(2000);
    EXPECT_NEAR(window.frames, 121, 1);
    EXPECT_NEAR(ticks, 60, 1);
}

TEST_F(MainLoopTest, ADelayStartedByInputCountsFromThatInput) {
    Milliseconds firedAt = 0;
    scope.listen(stage, events::keyDown, [&](Event&) { scope.after(500, [&] { firedAt = window.now(); }); });
    window.script.insert({900, {.kind = Kind::key, .key = Key::back}});
    runFor(3000);
    // The key arrives at 900, so 500 later is 1400. Counting from an earlier frame would fire too
    // soon.
    EXPECT_NEAR(firedAt, 1400, 1);
}

TEST_F(MainLoopTest, ADelayStartedByANoticeOfTheDeviceCountsFromThatNotice) {
    Milliseconds waited = 0;
    // The capture takes the time when the notice is heard, not when the delay ends, so the
    // difference is the delay as the game felt it.
    scope.own(test.fake().reachability.listenForChanges(
        [&] { scope.after(500, [&, noticed = window.now()] { waited = window.now() - noticed; }); }));
    scope.after(100, [&] { test.fake().reachability.reachable = false; });
    runFor(3000);
    EXPECT_NEAR(waited, 500, 1);
}

TEST_F(MainLoopTest, NotifiesOnceForEachChangeOfStateAndSavesWhatExitingChanges) {
    std::vector<EventType> heard;
    for (const EventType type : {events::activate, events::deactivate, events::exiting}) {
        scope.listen(stage, type, [&](Event& event) {
            heard.push_back(event.type);
            test.device().stores.open("save").setText("last", event.type);
        });
    }
    // No window says so, yet the game hears an activate first.
    for (const Kind kind : {Kind::deactivate, Kind::deactivate, Kind::activate, Kind::activate}) {
        // All four share one time and arrive together, so the repeats must be dropped by comparing
        // states, not times.
        window.script.insert({100, {.kind = kind}});
    }
    runFor(200);
    EXPECT_EQ(heard, (std::vector{events::activate, events::deactivate, events::activate, events::exiting}));
    // A fresh Stores over the same files sees only what was really written, including the change
    // made while exiting.
    EXPECT_EQ(Stores(test.fake().files).open("save").text("last"), events::exiting);
}

}  // namespace
}  // namespace whisk
