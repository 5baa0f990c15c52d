// What must hold for every guided recipe.
#include <array>
#include <set>

#include "guided_fixture.h"
#include "support/clip_tables.h"

namespace whisk {
namespace {

using namespace guided;
using testing::IsEmpty;

// Runs the same checks on every recipe in the list: its clips match the artwork, it can be cooked
// with each input style, its parts can be handled, and its mixers and paths respond. The checks on
// handling hang on the player's onOffer callback, which reads the current row of the kitchen and
// measures or acts before the player goes on. Such a callback skips rows of other kinds, so these
// tests count what they did and fail if nothing was reached.
class GuidedRecipe : public GuidedFixture, public testing::WithParamInterface<Label> {
protected:
    // Gives the part to be picked, or null if the row does not start with a pick, its instruction
    // is not up yet, or something is already held. The pointer refers into the row itself, and the
    // row must have at least one act.
    const Part* offeredPart(const Row& row) {
        const auto* pick = std::get_if<Pick>(&row.acts.front());
        return pick != nullptr && instruction() == pick->instruction && held() == 1 ? &pick->part : nullptr;
    }

    // The same kind of path may lie inside the kitchen clip or elsewhere on the view, so the
    // kitchen clip is searched first and the view is the fallback.
    Node& partAt(const Part& path) {
        Node* inKitchen = node(recipe.kitchenClip).find(path);
        return inKitchen != nullptr ? *inKitchen : node(path);
    }
    // Needs a row to have begun, since back() on an empty list is undefined. Within onOffer there
    // is an offer, and therefore a row.
    const Row& currentRow() { return kitchen().rowsBegun().back(); }

    /// On the stage, once it has zoomed in.
    Rect restingBounds(const Part& path) {
        Node& part = partAt(path);
        const Pose zoom = part.transitionPose();
        // A part that is still zooming in would be measured at a passing size. The transition is
        // taken off for the measurement and then put back, so the running animation is not
        // disturbed.
        part.setTransitionPose({});
        const Rect bounds = part.stageBounds();
        part.setTransitionPose(zoom);
        return bounds;
    }

    const Recipe& recipe = *recipeOf(GetParam());
};

TEST_P(GuidedRecipe, ItsClipsAgreeWithTheArtwork) {
    EXPECT_THAT(clipTableFaults(recipe.clips), IsEmpty());
}

// The second and third visits also show that nothing is left over from the one before.
TEST_P(GuidedRecipe, IsCookedThroughEveryRowWithAnyHand) {
    // The sounds come from the recipe's own cues, so a cue that is never reached shows up as a
    // missing sound. Cues without a sound are passed over.
    std::set<std::string> expectedSounds{"click", "panel"};
    for (const StepClip<Step>& row : recipe.clips) {
        for (const Segment<Step>& segment : row.segments) {
            for (const Cue& each : segment.cues) {
                if (each.sound) {
                    expectedSounds.emplace(identifier(*each.sound));
                }
            }
        }
    }
    enter(recipe.label);
    for (const InputStyle style : {InputStyle::touch, InputStyle::taps, InputStyle::mouse}) {
        SCOPED_TRACE(static_cast<int>(style));
        // Without this, sounds from an earlier input style could hide one that is missing in this
        // pass.
        game.fake().audio.effectPlays.clear();
        Player cook(game, style);
        ASSERT_TRUE(cook.playUntil([&] { return node("done_bt1").showing(); })) << cook.trouble();
        // Equal counts mean that the rows begun on this visit match the length of the chain, and
        // that none are left from the visit before.
        EXPECT_EQ(kitchen().rowsBegun().size(), recipe.chain.size());
        EXPECT_THAT(game.fake().audio.effects(), testing::IsSupersetOf(expectedSounds));

        ASSERT_TRUE(cook.playTo(recipe.next)) << cook.trouble();
        EXPECT_EQ(game.stage().pointer().dragged(), nullptr);
        EXPECT_NE(game.stage().pointer().cursor(), Cursor::hidden);
        root.jumpTo(recipe.label);
        game.advance(0);
    }
}

TEST_P(GuidedRecipe, WhatIsOfferedIsLargeAndClearOfItsTarget) {
    constexpr double smallest = 120;
    enter(recipe.label);
    // Half the width of the held clip's hit area: how far from the pointer a drop can already be
    // triggered.
    const double reach = node("dragMc.hitMc").width() / 2;
    int checked = 0;
    player.onOffer = [&](const Move&) {
        const Row& row = currentRow();
        const Part* part = offeredPart(row);
        if (part == nullptr) {
            return;
        }
        ++checked;
        const Rect bounds = restingBounds(*part);
        EXPECT_GE(std::min(bounds.width, bounds.height), smallest) << *part;
        // If the part grown by this reach touched the target, a pick near its edge could drop at
        // once, without a real carry.
        const Rect withinReach = bounds.grown(reach);
        for (const Act& act : row.acts) {
            // A drop spot is not there until the carry has begun.
            if (const auto* drop = std::get_if<DropOn>(&act); drop != nullptr && drop->target != hitClip) {
                EXPECT_FALSE(withinReach.intersects(restingBounds(drop->target))) << *part;
            }
        }
    };
    ASSERT_TRUE(player.playTo(recipe.next)) << player.trouble();
    // Guards against a pass in which the callback returned early on every offer and nothing was
    // measured.
    EXPECT_GT(checked, 0);
}

TEST_P(GuidedRecipe, AMixerAnswersEveryMoveWithAChange) {
    constexpr int mostMoves = 1000;
    enter(recipe.label);
    int moves = 0;
    player.onOffer = [&](const Move&) {
        // A mixing row is known by its last act. The test does the mixing itself inside the
        // callback, so the step is over when the player takes control again.
        const auto* mix = std::get_if<Mix>(&currentRow().acts.back());
        if (mix == nullptr) {
            return;
        }
        // With the mixer hidden, only the mixed clip can change the picture.
        const Node& mixed = partAt(mix->mixed);
        const auto look = [&] { return game.stage().snapshot(320, 192).pixels; };
        game.press(game.centreOf(partAt(mix->target)));
        node("dragMc").hide();
        // Ends when the hand is empty. The count runs on through all the mixers of a recipe, so
        // the limit of 1000 is for their total and stops a mixer that never finishes.
        for (auto before = look(); held() != 1 && moves < mostMoves; ++moves) {
            // The side changes with the count, so that each move is a real change of position over
            // the target.
            game.move(game.centreOf(partAt(mix->target)) + Point{moves % 2 == 0 ? 20.0 : -20.0, 0});
            const auto after = look();
            EXPECT_TRUE(after != before) << "frame " << dynamic_cast<const Clip&>(mixed).currentFrame();
            before = after;
        }
        node("dragMc").show();
        game.release();
    };
    ASSERT_TRUE(player.playTo(recipe.next)) << player.trouble();
    EXPECT_GT(moves, 0);
}

// A quick hand makes few moves, far apart: each must still land on the checkpoint ahead.
TEST_P(GuidedRecipe, AQuickStrokeFollowsEveryPath) {
    constexpr int movesOfAQuarterSecond = 8;
    enter(recipe.label);
    int strokes = 0;
    player.onOffer = [&](const Move&) {
        const int gesture = clip("arrowClip").currentFrame();
        if (gesture == blank) {
            return;
        }
        const std::array corners{checkpoint(1), checkpoint(2), checkpoint(3)};
        const double firstLeg = distance(corners[0], corners[1]);
        const double length = firstLeg + distance(corners[1], corners[2]);
        // A stroke that was begun before must not count.
        game.tap(wall);
        game.press(corners[0]);
        for (int move = 1; move <= movesOfAQuarterSecond; ++move) {
            // The moves are spaced evenly along the whole path and so may jump over the middle
            // corner. With legs of 300 and 500 each move covers 100: move 3 ends exactly on the
            // corner, and move 4 is at (400 - 300) / 500 = 0.2 of the second leg.
            const double along = length * move / movesOfAQuarterSecond;
            const bool onFirstLeg = along <= firstLeg;
            const Point from = onFirstLeg ? corners[0] : corners[1];
            const Point to = onFirstLeg ? corners[1] : corners[2];
            const double legDone = onFirstLeg ? along / firstLeg : (along - firstLeg) / (length - firstLeg);
            game.move(from + (to - from) * legDone);
        }
        game.release();
        // The path disappears as soon as the stroke is accepted, so a blank arrow clip is the
        // proof that it counted.
        EXPECT_EQ(clip("arrowClip").currentFrame(), blank) << "gesture " << gesture;
        ++strokes;
    };
    ASSERT_TRUE(player.playTo(recipe.next)) << player.trouble();
    // The exact number also catches a path that was never offered, which the check inside the
    // callback could not notice.
    EXPECT_EQ(strokes, recipe.label == Label::bg41 ? 3 : 2);
}

// Taking the labels from the recipes themselves means that a recipe added there is tested here
// without further changes.
std::vector<Label> guidedLabels() {
    std::vector<Label> labels;
    for (const Recipe& recipe : recipes()) {
        labels.push_back(recipe.label);
    }
    return labels;
}

// The label's name becomes part of the test name, so it must be unique and made of characters that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(All, GuidedRecipe, testing::ValuesIn(guidedLabels()),
                         [](const auto& row) { return std::string(nameOf(row.param)); });

}  // namespace
}  // namespace whisk
