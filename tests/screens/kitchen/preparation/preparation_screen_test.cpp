// What holds on every row of both chains, and the mechanism by the example of the batter.
#include "chain_fixture.h"
#include "screens/kitchen/preparation/preparation_chains.h"
#include "support/clip_tables.h"

namespace whisk {
namespace {

using testing::IsEmpty;

std::vector<Label> labelsOfRows() {
    std::vector<Label> labels;
    for (const PreparationRow& row : preparationRows()) {
        labels.push_back(row.label);
    }
    return labels;
}

std::string nameOfCase(const testing::TestParamInfo<Label>& info) {
    return std::string(nameOf(info.param));
}

TEST(PreparationRows, AgreeWithTheArtwork) {
    for (const PreparationRow& row : preparationRows()) {
        EXPECT_THAT(clipTableFaults(row.clips), IsEmpty()) << nameOf(row.label);
    }
}

class EveryChainScreen : public ChainFixture, public testing::WithParamInterface<Label> {
protected:
    bool left() const { return root.currentLabel() != GetParam(); }

    /// Enters afresh and makes that many moves. False if the screen has fewer.
    bool replay(int moves) {
        enter(GetParam());
        Player cook(game);
        cook.onOffer = [&moves](const Move&) { --moves; };
        EXPECT_TRUE(cook.playUntil([&] { return moves == 0 || left(); })) << cook.trouble();
        return !left();
    }
};

// Right after a move, something is carried, a step plays, a countdown runs or the screen ends; when the
// step is over, items slide or an offer stands.
TEST_P(EveryChainScreen, HomeEndsOnTheCarouselAndStaysThere) {
    constexpr Milliseconds longerThanAnyDelay = 7000;
    for (const bool afterTheStep : {false, true}) {
        for (int moves = 0; replay(moves); ++moves) {
            SCOPED_TRACE(testing::Message() << moves << " moves, after the step: " << afterTheStep);
            if (afterTheStep) {
                const auto* bowl = dynamic_cast<const Clip*>(root.screen()->view().find("bowl"));
                ASSERT_TRUE(game.advanceUntil([bowl] { return bowl == nullptr || !bowl->playing(); }));
            }
            hand.tap(TestStage::centreOf(root.homebt()));
            ASSERT_EQ(root.currentLabel(), Label::levelpage);
            game.fake().audio.effectPlays.clear();
            game.advance(longerThanAnyDelay);
            ASSERT_EQ(root.currentLabel(), Label::levelpage);
            EXPECT_EQ(carried(), "");
            EXPECT_NE(game.stage().pointer().cursor(), Cursor::hidden);
            EXPECT_FALSE(root.stop_mc().visible());
            EXPECT_THAT(game.fake().audio.effects(), IsEmpty());
        }
    }
}

TEST_P(EveryChainScreen, OffersAreLargeAndNoPickUpDropsAtOnce) {
    enter(GetParam());
    player.onOffer = [this](const Move&) {
        const Node* bowl = root.screen()->view().find("bowl");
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
INSTANTIATE_TEST_SUITE_P(Oven, EveryChainScreen, testing::Values(Label::bg26), nameOfCase);

using PreparationScreenTest = ChainFixture;

TEST_F(PreparationScreenTest, OnlyTheOfferedItemAnswersAndItStaysOnThePointerUntilContact) {
    enter(Label::bg13);
    game.setHand(Hand::mouse);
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
    game.tap(Point{200, 300});
    EXPECT_EQ(carried(), "item1");
    EXPECT_EQ(timesHeard(Sound::click), 1);

    game.move(TestStage::centreOf(clip("bowl")));
    EXPECT_EQ(carried(), "");
    EXPECT_EQ(hinted(), "");
    EXPECT_TRUE(clip("bowl").playing());
}

TEST_F(PreparationScreenTest, AfterHomeTheCardPlaysTheRecipeAgainFromItsShop) {
    root.levNum = 5;
    enter(Label::bg13);
    playToCarrying("obj");
    hand.tap(TestStage::centreOf(root.homebt()));
    for (const Label label : {Label::bg11, Label::bg13, Label::bg18}) {
        ASSERT_TRUE(player.playTo(label)) << player.trouble();
    }
}

}  // namespace
}  // namespace whisk
