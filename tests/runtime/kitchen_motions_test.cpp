// The motions in assets/clips/kitchen/, at the shortest and the longest that a kitchen asks of them.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>

#include "runtime/library.h"
#include "support/scratch_folder.h"
#include "support/test_stage.h"

namespace whisk {
namespace {

// The names in braces are filled from the parameters given when the clip is added, so one text
// serves all motions.
constexpr auto trialClip = R"(<clips>
  <clip name="trial" frames="200">
    <group x="640" y="660">
      <apply template="vessel" level="0.5" filling="#7f6fd8"><apply template="{motion}" until="{until}"/></apply>
    </group>
  </clip>
</clips>)";

class KitchenMotions : public testing::Test {
protected:
    KitchenMotions() {
        const auto file = folder_.path() / "trial.xml";
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the library is given it.
        std::ofstream(file) << trialClip;
        game_.stage().library().addClipFile(file);
    }

    /// The motion is the first segment, up to frame `last`; the second ends on frame 200.
    void place(const std::string& motion, int last, int until = 0) {
        game_.stage().removeChildren();
        // Clearing the stage has taken the earlier trial clip away, so the pointer is replaced at
        // once.
        clip_ = &game_.stage().library().addClip(
            game_.stage(), "trial",
            {{"motion", motion}, {"stops", fmt::format("1 {} 200", last)}, {"until", std::to_string(until)}});
    }

    Image pictureAt(int frame) {
        clip_->gotoAndStop(frame);
        return game_.stage().snapshot(320, 192);
    }

    // Compares what can be seen at a quarter of the stage's size; a movement too small to alter a
    // pixel there counts as standing still.
    bool sameAt(int first, int second) { return pictureAt(first).pixels == pictureAt(second).pixels; }

private:
    // Declared before the game and so destroyed after it: the clip file stays on disk for as long
    // as the library may read it.
    ScratchFolder folder_;
    TestStage game_;
    Clip* clip_ = nullptr;
};

TEST_F(KitchenMotions, MoveThroughTheirSegmentThenRestAndLeaveATrace) {
    for (const char* motion : {"pourPowder", "pourLiquid", "pourDish", "pourPieces", "crackEgg", "shake",
                               "spoonIn", "stir", "whisk", "snip", "slice", "spread", "tipButter"}) {
        for (const int last : {10, 40, 111}) {
            SCOPED_TRACE(fmt::format("{} up to frame {}", motion, last));
            place(motion, last);
            // Pairs of frames six apart that stay within the first segment: up to frame 10 this
            // compares 2 with 8 alone, and up to 40 it ends with 32 and 38.
            for (int frame = 2; frame + 6 <= last; frame += 6) {
                EXPECT_FALSE(sameAt(frame, frame + 6)) << "stands still from frame " << frame;
            }
            // The vessel must look the same at the end of both segments, while what it left behind
            // must set both apart from frame 1.
            EXPECT_TRUE(sameAt(last, 200)) << "is caught in mid-air on its stop frame";
            EXPECT_FALSE(sameAt(1, last)) << "leaves no trace";
        }
    }
}

TEST_F(KitchenMotions, TracesGoWhenTheyAreStirredIn) {
    for (const char* motion : {"pourPowder", "pourPieces", "crackEgg", "shake", "spoonIn"}) {
        // With 2 for "until" the trace is still there at the end of the first segment, on frame
        // 40, but gone by the end of the second, so frame 200 looks like frame 1 again.
        place(motion, 40, 2);
        EXPECT_FALSE(sameAt(1, 40)) << motion;
        EXPECT_TRUE(sameAt(1, 200)) << motion;
    }
}

}  // namespace
}  // namespace whisk
