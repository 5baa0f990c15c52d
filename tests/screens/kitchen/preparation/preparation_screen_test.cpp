// What holds on every row of both chains, and the mechanism by the example of the batter.
#include <functional>

#include "chain_fixture.h"
#include "screens/kitchen/preparation/preparation_chains.h"
#include "support/clip_tables.h"

namespace whisk {
namespace {

using testing::IsEmpty;

// The labels become the parameters of the tests below, so a row added to the table is tested
// without a change here.
std::vector<Label> labelsOfRows() {
    std::vector<Label> labels;
    for (const PreparationRow& row : preparationRows()) {
        labels.push_back(row.label);
    }
    return labels;
}

// GoogleTest accepts only letters, digits and underscores in such a name, and it must be unique
// within its suite.
std::string nameOfCase(const testing::TestParamInfo<Label>& info) {
    return std::string(nameOf(info.param));
}

TEST(PreparationRows, AgreeWithTheArtwork) {
    for (const PreparationRow& row : preparationRows()) {
        EXPECT_THAT(clipTableFaults(row.clips), IsEmpty()) << nameOf(row.label);
    }
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EveryChainScreen : public ChainFixture, public testing::WithParamInterface<Label> {
protected:
    bool left() const { return root.currentLabel() != GetParam(); }

    /// Enters afresh and makes that many moves. False if the screen has fewer.
    bool replay(int moves) {
        // The parameter itself is counted down, one for each offer. On a screen of five moves,
        // replay(5) stops at the fifth, while replay(6) waits in vain for a sixth until the screen
        // changes, and returns false.
        enter(GetParam());
        Player cook(game);
        cook.onOffer = [&moves](const Move&) { --moves; };
        EXPECT_TRUE(cook.playUntil([&] { return moves == 0 || left(); })) << cook.trouble();
        return !left();
    }
};

// Right after a move, something is carried, a step plays, a countdown runs or the screen ends. A moment
// after the step, or after the entry, items slide, the oven flies in, an offer stands or an exit delay runs.
TEST_P(EveryChainScreen, HomeEndsOnTheCarouselAndStaysThere) {
    constexpr Milliseconds longerThanAnyDelay = 7000;
    // Within the shortest exit delay, and within the oven's flight.
    constexpr Milliseconds aMoment = 700;
    for (const bool afterTheStep : {false, true}) {
        // Each round starts the screen again and goes one move further, from none at all up to the
        // last, so Home is pressed at every stopping point.
        for (int moves = 0; replay(moves); ++moves) {
            SCOPED_TRACE(testing::Message() << moves << " moves, after the step: " << afterTheStep);
            if (afterTheStep) {
                // Looked up after the replay, which has entered the screen anew.
                const Clip& step = clip(stepClip());
                ASSERT_TRUE(game.advanceUntil([&step] { return !step.playing(); }));
                game.advance(aMoment);
            }
            hand.tap(TestStage::centreOf(root.homebt()));
            ASSERT_EQ(root.currentLabel(), Label::levelpage);
            // Sounds made up to the touch of Home are forgotten, so what is heard from here on
            // comes from something the left screen did not cancel.
            game.fake().audio.effectPlays.clear();
            // Long enough for any timer left behind to fire, which would change the label, fill
            // the pointer or make a sound.
            game.advance(longerThanAnyDelay);
            ASSERT_EQ(root.currentLabel(), Label::levelpage);
            EXPECT_EQ(carried(), "");
            EXPECT_NE(game.stage().pointer().cursor(), Cursor::hidden);
            EXPECT_FALSE(root.stop_mc().visible());
            EXPECT_THAT(game.fake().audio.effects(), IsEmpty());
            // The list above holds what was started after the clearing; this finds a machine
            // started before it that still runs.
            for (const Sound machine : {Sound::blender, Sound::process, Sound::ovanrun}) {
                EXPECT_FALSE(game.fake().audio.sounding(machine)) << identifier(machine);
            }
        }
    }
}

TEST_P(EveryChainScreen, OffersAreLargeAndNoPickUpDropsAtOnce) {
    enter(GetParam());
    player.onOffer = [this](const Move&) {
        const Node* bowl = root.screen()->view().find("bowl");
        // Judged are the pick-ups of an item by an empty hand. Hints at other parts, such as the
        // oven's door, and screens without a bowl are passed over.
        if (!carried().empty() || bowl == nullptr || !hinted().starts_with("item")) {
            return;
        }
        const Rect box = clip(hinted()).stageBounds();
        EXPECT_GE(std::min(box.width, box.height), 120) << hinted();
        // Picked by its edge, an item jumps half its width.
        EXPECT_FALSE(box.grown(box.width / 2).intersects(bowl->stageBounds())) << hinted();
    };
    EXPECT_TRUE(player.playUntil([this] { return left(); })) << player.trouble();
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryChainScreen, testing::ValuesIn(labelsOfRows()), nameOfCase);
// The oven is not taken from the table of rows, so its label is added by hand. The prefix keeps
// the two groups apart.
INSTANTIATE_TEST_SUITE_P(Oven, EveryChainScreen, testing::Values(Label::bg26), nameOfCase);

using PreparationScreenTest = ChainFixture;

TEST_F(PreparationScreenTest, OnlyTheOfferedItemAnswersAndItStaysOnThePointerUntilContact) {
    enter(Label::bg13);
    game.setHand(Hand::mouse);
    // The opening ends between 1900 and 2100 ms after the entry: the first tap on item1 finds it
    // closed to touch, and the later one on item2 fails because item1 is the one offered.
    game.advance(1900);
    game.tap(clip("item1"));
    EXPECT_EQ(carried(), "") << "the opening is still under way";
    game.advance(200);
    game.tap(clip("item2"));
    EXPECT_EQ(carried(), "");

    game.move(TestStage::centreOf(clip("item1")));
    ASSERT_EQ(carried(), "item1") << "passing over picks up";
    EXPECT_FALSE(clip("item1").child("sh").visible());
    EXPECT_EQ(hinted(), "bowl");
    // A tap on an empty spot neither drops the item nor picks it again, hence the single click
    // sound.
    game.tap(Point{200, 300});
    EXPECT_EQ(carried(), "item1");
    EXPECT_EQ(timesHeard(Sound::click), 1);

    // The mouse drops by contact alone; no button is pressed over the bowl.
    game.move(TestStage::centreOf(clip("bowl")));
    EXPECT_EQ(carried(), "");
    EXPECT_EQ(hinted(), "");
    EXPECT_TRUE(clip("bowl").playing());
}

TEST_F(PreparationScreenTest, AfterHomeTheCardPlaysTheRecipeAgainFromItsShop) {
    struct Interruption {
        int card;
        Label screen;
        const char* underWay;
        std::function<bool()> reached;
        std::vector<Label> road;  ///< from the card on
    };
    // Each road begins before the screen that was left: a carry broken off on bg13 starts again
    // from bg11, and the countdown on bg26 from bg21. Neither may leave anything behind that
    // blocks the way.
    const std::vector<Interruption> interruptions{
        {5,
         Label::bg13,
         "a carry",
         [this] { return carried() == "obj"; },
         {Label::bg11, Label::bg13, Label::bg18}},
        {4,
         Label::bg26,
         "the countdown",
         [this] { return clip("ovan").currentFrame() > 4; },
         {Label::bg21, Label::bg23, Label::bg26, Label::bg28}},
    };
    for (const Interruption& interruption : interruptions) {
        SCOPED_TRACE(interruption.underWay);
        // The jump to a screen passes the carousel by, so the card has to be set by hand for the
        // player to choose the same recipe after Home.
        root.levNum = interruption.card;
        enter(interruption.screen);
        ASSERT_TRUE(player.playUntil(interruption.reached)) << player.trouble();
        hand.tap(TestStage::centreOf(root.homebt()));
        ASSERT_EQ(root.currentLabel(), Label::levelpage);
        for (const Label label : interruption.road) {
            ASSERT_TRUE(player.playTo(label)) << player.trouble();
        }
    }
}

}  // namespace
}  // namespace whisk
