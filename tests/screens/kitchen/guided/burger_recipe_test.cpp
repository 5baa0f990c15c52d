// What only the burger cake's kitchen does.
#include "guided_fixture.h"

namespace whisk {
namespace {

using enum guided::Step;

// Plays the bg41 kitchen and checks its order of offers, its cutting strokes, its large mixing
// view and its toppings. Each test enters the kitchen afresh, lets the player run to the step
// under test, and then makes the presses and moves by hand. What is in the hand is read from the
// frame of dragMc, where frame 1 is the empty hand, and progress is read from the frames of the
// artwork clips.
class BurgerRecipe : public GuidedFixture {
protected:
    void SetUp() override { enter(Label::bg41); }

    // One whole cut: a new press away from everything touchable, the three checkpoints in order,
    // and a release.
    void stroke() {
        game.press(wall);
        visit({1, 2, 3});
        game.release();
    }
};

// Each pair is the instruction shown and the frame of what is held, so {2, 1}, {3, 2} is a pick
// with an empty hand followed by its carry. The knife, held as frame 12, gives one pair although
// it cuts twice, because equal neighbours are merged.
TEST_F(BurgerRecipe, OffersEverythingInOrder) {
    // clang-format off
    const std::vector<Offer> expected{
        {2, 1}, {3, 2}, {3, 1}, {19, 3},
        {4, 1}, {19, 4}, {4, 1}, {19, 4}, {4, 1}, {19, 4}, {4, 1}, {19, 4}, {5, 1}, {19, 5},
        {6, 1}, {19, 6}, {7, 1}, {19, 7}, {1, 8},
        {8, 1}, {9, 9},
        {10, 1}, {11, 1}, {12, 10}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 11}, {20, 1},
        {21, 1}, {1, 12},
        {22, 1}, {24, 13}, {23, 1}, {24, 16}, {25, 17},
        {22, 1}, {24, 14}, {23, 1}, {24, 16}, {25, 17},
        {22, 1}, {24, 15}, {23, 1}, {24, 16}, {25, 17},
        {22, 1}, {24, 19}, {23, 1}, {24, 16},
        {26, 1}, {27, 20}, {28, 21},
        {30, 1}, {29, 22}, {31, 1}, {29, 23}, {32, 1}, {29, 24}, {33, 1}, {29, 25}, {34, 1}, {29, 26}, {35, 1}, {29, 27}};
    // clang-format on
    EXPECT_EQ(offersUpTo(stepFunc36), expected);
}

TEST_F(BurgerRecipe, TheKnifeCutsTwiceAndOnlyAfterItHasBeenLetGo) {
    playTo(stepFunc20);
    game.advance(300);
    Clip& bun = clip("cookAnim.burgerMc");
    game.press(game.centreOf(node("cookAnim.knifeMc")));
    ASSERT_EQ(held(), 12);
    // The press that picked up the knife is still down. These checkpoints must not count as a cut,
    // so the bun stays at frame 1 until a new press.
    visit({1, 2, 3});
    game.release();
    EXPECT_EQ(bun.currentFrame(), 1);

    stroke();
    EXPECT_EQ(bun.currentFrame(), 2);
    EXPECT_EQ(held(), 12);
    // The path for the second cut is still absent after 800 ms and must be up after another 300,
    // so the second stroke has to wait for it.
    game.advance(800);
    EXPECT_EQ(clip("arrowClip").currentFrame(), 1);
    game.advance(300);
    ASSERT_EQ(clip("arrowClip").currentFrame(), 5);

    stroke();
    EXPECT_EQ(bun.currentFrame(), 3);
    game.tap(node("cookAnim.knifeMc"));
    EXPECT_EQ(held(), 1);
    EXPECT_TRUE(node("cookAnim.knifeMc").visible());
}

TEST_F(BurgerRecipe, TheBigViewTakes149MovesAndIsFollowedByTheNextTurn) {
    playTo(stepFunc26);
    game.setHand(Hand::mouse);
    const Point inBowl = game.centreOf(node("decoAnim.hitAnim"));
    const Point besideBowl{1200, 700};
    Clip& icing = clip("decoAnim.animClip");

    // Here the press need not be on the bowl.
    game.press(besideBowl);
    wiggle(besideBowl, 4);
    // Only moves over the bowl with the button down count. These 100 take the icing from frame 1
    // to 101, while the 4 beside the bowl and the 4 after the release add nothing. The second
    // press adds 48 and then 1, which makes 149 and empties the hand.
    wiggle(inBowl, 100);
    game.release();
    wiggle(inBowl, 4);
    EXPECT_EQ(icing.currentFrame(), 101);

    game.press(inBowl);
    wiggle(inBowl, 48);
    EXPECT_EQ(held(), 17);
    wiggle(inBowl, 1);
    EXPECT_EQ(held(), 1);
    game.release();

    // No touch is made here: the big view has to close and the next row begin by themselves.
    ASSERT_TRUE(game.advanceUntil([&] { return at(stepFunc24); }));
    EXPECT_FALSE(node("backMc").visible());
    EXPECT_EQ(clip("decoAnim").currentFrame(), 1);
    EXPECT_EQ(clip("cookAnim.dropsMc").currentFrame(), 2);
    EXPECT_EQ(clip("cookAnim.whiteMc").currentFrame(), 2);
    EXPECT_TRUE(node("cookAnim.mixerMc").visible());
}

TEST_F(BurgerRecipe, ToppingsGoOnInOrderAndStayUntilTheDoneButtonComes) {
    // Joins the numbers of the visible toppings, so "1234" means that the first four are laid and
    // the last two are still hidden.
    const auto laidToppings = [&] {
        std::string laid;
        for (int number = 1; number <= 6; ++number) {
            if (node(numbered("cookAnim.mainDeco.top", number)).visible()) {
                laid += std::to_string(number);
            }
        }
        return laid;
    };
    playTo(stepFunc30);
    game.advance(300);
    // The second topping is dragged while another is due, so nothing may be laid.
    game.drag(game.centreOf(node("cookAnim.toppingMc2")), game.centreOf(node("cookAnim.mainDeco")));
    EXPECT_EQ(laidToppings(), "");

    playTo(stepFunc35);
    EXPECT_EQ(laidToppings(), "1234");
    playTo(stepFunc36);
    // The last topping has already reached frame 71 when this step begins, yet the done button
    // still has to wait.
    EXPECT_EQ(clip("cookAnim.mainDeco.top6").currentFrame(), 71);
    EXPECT_FALSE(node("done_bt1").visible());
    game.advance(800);
    EXPECT_TRUE(node("done_bt1").visible());
    EXPECT_FALSE(node("cookAnim.pl5").visible());
    EXPECT_EQ(laidToppings(), "123456");
}

}  // namespace
}  // namespace whisk
