// What only the layer cake's kitchen does. Its chain of offers is in recipes_test.cpp.
#include <gmock/gmock.h>

#include "screens/kitchen/kitchen_fixture.h"

namespace whisk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks what is particular to the Lev4 kitchen: a box that is picked from twice, an oven used
// three times, and bags that play before they are carried. Each test loops over the repeats,
// because the same hint returns for every round while the frames of the clips tell the rounds
// apart. The player does the steps in between, and playToHint() empties the effect log, so each
// round hears only its own sounds.
class LayerCakeTest : public KitchenFixture {
protected:
    LayerCakeTest() : KitchenFixture(Label::Lev4) {}
};

TEST_F(LayerCakeTest, TheEggBoxStaysAndLosesAnEggWithEachPick) {
    // The first pick leaves the box at frame 2 and the second at frame 3. It is tapped twice each
    // time, but with one already picked the second tap must give neither a click nor another
    // frame.
    for (const int frame : {2, 3}) {
        playToHint(7);
        EXPECT_FALSE(part("gt7").visible());
        game.tap(part("gt6"));
        game.tap(part("gt6"));
        EXPECT_TRUE(part("gt6").visible());
        EXPECT_EQ(part("gt6").currentFrame(), frame);
        EXPECT_THAT(heard(), ElementsAre("click"));
    }
    playToHint(8);
    EXPECT_FALSE(part("gt6").visible());
}

TEST_F(LayerCakeTest, EachBakeGoesInRawAndLeavesTheOvenOpenForTheNext) {
    for (int bake = 1; bake <= 3; ++bake) {
        SCOPED_TRACE(bake);
        playToHint(23);
        EXPECT_EQ(part("gt22").currentFrame(), 1);
        // Holds for the first bake too, so the oven is already open whenever something raw is to
        // go in.
        EXPECT_EQ(part("oven").currentFrame(), 2);

        playToHint(41);
        EXPECT_EQ(part("oven").currentFrame(), 105);
        game.tap(view().child("arrow.btn2"));
        EXPECT_THAT(heard(), ElementsAre("click", "OvenOpen"));
        game.tap(view().child("arrow.hit1"));
        EXPECT_TRUE(part("gt22").visible());
        EXPECT_EQ(part("gt22").currentFrame(), 2);
        // The rack keeps count of the finished bakes: frame 2 after the first, frame 4 after the
        // third.
        EXPECT_NEAR(timeUntil([&] { return part("oven.rack").currentFrame() == bake + 1; }), 500, 100);
    }
    timeUntil([&] { return stage() == 10; });
    EXPECT_THAT(heard(), ElementsAre("click", "panel", "panel", "panel"));
}

TEST_F(LayerCakeTest, ABagPlaysInPlaceBeforeItIsCarriedAndTheCreamComesBack) {
    // The same bag is used in the first two rounds and the other in the third, each with its own
    // held frame.
    for (const auto& [bag, cursor] : {std::pair{"cc1", 31}, {"cc1", 31}, {"cc2", 32}}) {
        SCOPED_TRACE(bag);
        playToHint(46);
        // Comparing the two flags for inequality means that exactly one of the bags is in view.
        EXPECT_NE(part("cc1").visible(), part("cc2").visible());
        EXPECT_EQ(part(bag).currentFrame(), 1);
        game.tap(part(bag));
        EXPECT_THAT(heard(), ElementsAre("click"));
        // The first tap only starts the bag's animation. A second tap must not restart it, and the
        // hand stays empty until the bag reaches frame 20.
        game.tap(part(bag));
        EXPECT_THAT(heard(), IsEmpty());
        EXPECT_EQ(carried(), 1);
        EXPECT_EQ(hint(), 1);

        timeUntil([&] { return part(bag).currentFrame() == 20; });
        EXPECT_EQ(carried(), cursor);
    }
}

}  // namespace
}  // namespace whisk
