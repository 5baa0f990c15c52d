/*
 * Plays the checkout through the whole game with a pointer: goods are carried from the cart to the
 * counter and the bag, and then unpacked in a fixed order. Tests enter a screen by its label, tap
 * or drag, let game time pass and read back sounds, frames, visible parts and goods. The list of
 * effects is shared state that heard() empties, so an expected list covers just the sounds since
 * the previous call, and moving such a call changes what the next one sees.
 */
#include "runtime/pointer.h"
#include "shopping_fixture.h"

namespace whisk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Checkout : public ShoppingFixture {
protected:
    Point at(const std::string& name) { return TestStage::centreOf(node("mcc." + name)); }
    bool carrying() { return game.stage().pointer().dragged() != nullptr; }
    Clip& place(int number) { return clip("mcc.s" + std::to_string(number)); }

    // Lets the player play the till until mcc stands on frame 2, where the places s1 to s10 are
    // used. A failed ASSERT_TRUE returns from this helper alone, so the calling test would still
    // run on.
    void enterPantry() {
        enter(Label::purch6);
        ASSERT_TRUE(player.playUntil([&] { return clip("mcc").currentFrame() == 2; })) << player.trouble();
        heard();
    }
};

TEST_F(Checkout, AGoodStaysOnThePointerUntilItTouchesItsOwnTarget) {
    enter(Label::purch6);
    game.drag(at("bucket2"), at("bucket1"));
    EXPECT_TRUE(carrying()) << "the bag comes after the counter";
    // The drag ended on bucket1, yet the good is still carried: letting go over a target whose
    // turn has not come drops nothing.
    EXPECT_FALSE(node("mcc.bucket2.item1").visible());
    game.tap(at("objjk"));
    EXPECT_THAT(heard(), ElementsAre("click", "objectPut"));
    EXPECT_EQ(goodIn(node("mcc.objjk")), "goods/biscuits");
    EXPECT_EQ(clip("mcc.rate").currentFrame(), 2);

    // For the second that rate stays on frame 2, neither the cart nor the counter hands out a
    // good.
    game.tap(at("bucket2"));
    game.tap(at("objjk"));
    EXPECT_FALSE(carrying()) << "nothing is armed while the price shows";
    game.advance(1000);
    EXPECT_EQ(clip("mcc.rate").currentFrame(), 1);

    // This time the good is taken from the counter and let go over an empty spot. The tap on the
    // cart must not swap it for the next good, so item2 stays visible there.
    game.drag(at("objjk"), {800, 700});
    game.tap(at("bucket2"));
    EXPECT_TRUE(carrying());
    EXPECT_TRUE(node("mcc.bucket2.item2").visible());
    game.tap(at("bucket1"));
    EXPECT_THAT(heard(), ElementsAre("click", "starMc"));
    EXPECT_TRUE(node("mcc.bucket1.item1").visible());
    EXPECT_TRUE(root.dreenbubble().visible());

    // Jumping to the same label again has to rebuild the starting state, with the good back in the
    // cart and none in the bag.
    enter(Label::purch6);
    EXPECT_TRUE(node("mcc.bucket2.item1").visible());
    EXPECT_FALSE(node("mcc.bucket1.item1").visible());
}

TEST_F(Checkout, TheWaffleTillHasItsOwnHandAndSoundsAndAMouseNeedsNoButton) {
    enter(Label::bg12);
    game.setHand(Hand::mouse);
    game.move(at("bucket"));
    EXPECT_EQ(node("mcc.hand_mc").position(), (Point{220, -250}));
    EXPECT_EQ(node("mcc.hand_mc").rotation(), 60);
    heard();
    // Moves alone pick the good up and put it down; no press is sent in this test.
    game.move({500, 700});
    game.move(at("objjk"));
    EXPECT_THAT(heard(), ElementsAre("objectPut", "objectPut", "peel"));
}

TEST_F(Checkout, ThingsAreTakenInOrderAndHaveToBeCarriedToTheirPlaces) {
    enterPantry();
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE(number);
        game.tap(place(number));
        game.advance(1000);
        // The next place in the ring is the wrong one: 1 gives 2, and 10 wraps round to 1.
        game.tap(place(number % 10 + 1));
        ASSERT_THAT(heard(), IsEmpty()) << "too early, and then the wrong one";

        // Bounds and good are read before the drag, because the good is then shown by dragMc. The
        // drag ends on the edge of its own place, which must not count as delivered.
        const Rect onTable = place(number).stageBounds();
        const std::string thing = goodIn(place(number));
        game.drag(onTable.centre(), {onTable.centre().x, onTable.y}, 2);
        ASSERT_TRUE(carrying());
        EXPECT_EQ(goodIn(node("mcc.dragMc")), thing);
        EXPECT_EQ(game.stage().pointer().cursor(), Cursor::hidden);

        game.tap(place(number));
        EXPECT_THAT(heard(), ElementsAre("click", "objectPut"));
        EXPECT_EQ(place(number).currentFrame(), 15);
        EXPECT_EQ(goodIn(place(number)), thing);
        EXPECT_NE(game.stage().pointer().cursor(), Cursor::hidden);
    }
    game.advance(600);
    EXPECT_THAT(heard(), ElementsAre("effects"));
    EXPECT_TRUE(root.stop_mc().visible());
    game.advance(1000);
    EXPECT_EQ(root.currentLabel(), Label::Lev5);
    EXPECT_FALSE(root.stop_mc().visible());
}

TEST_F(Checkout, AHintThatPointsAtTheWrongPlaceLeavesThePlayerStuck) {
    enter(Label::purch6);
    node("mcc.hand_mc").setPosition({400, 0});
    EXPECT_FALSE(player.playTo(Label::Lev5));
    // An x of 400 inside mcc is 1040 on the stage. The text is compared up to the comma, which
    // leaves y open.
    EXPECT_THAT(player.trouble(),
                testing::StartsWith("stuck on purch6: nothing comes of the hint at (1040, "));
}

}  // namespace
}  // namespace whisk
