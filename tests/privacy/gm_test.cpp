/*
 * Pins the arithmetic of the GM helpers: colour conversion and mixing, angles, chance, fades and
 * the touch test. Mixing and stepping colours go through hue, saturation and value, so the exact
 * results depend on the conversions tested first.
 */
#include "privacy/gm.h"

#include <set>

#include <gmock/gmock.h>

#include "runtime/shapes.h"
#include "support/test_stage.h"

namespace whisk::GM {
namespace {

TEST(GM, ColoursSurviveTheWayThroughHueSaturationAndValue) {
    for (const std::uint32_t rgb :
         {0xFF0000U, 0xFFFF00U, 0x00FF00U, 0x00FFFFU, 0x0000FFU, 0xFF00FFU, 0xFFFFFFU}) {
        EXPECT_EQ(HSVtoRGB(RGBtoHSV(rgb)), HEXtoRGB(rgb));
    }
    // A hue of 360 is not wrapped round to red but comes out black, so hues have to stay below
    // 360.
    EXPECT_EQ(HSVtoRGB({360, 1, 1}), HEXtoRGB(0));
    EXPECT_EQ(middleCol(0xFF0000, 0x0000FF), 0xFF00FFU);
    EXPECT_EQ(middleCol(0xFFFFFF, 0x0000FF), 0x0000FFU);
    EXPECT_EQ(middleCol(0xFF0000, 0x000000), 0x7F2A2AU);
    Node tinted;
    EXPECT_EQ(updCol(tinted, 0xFF0000, 0x00FF00), 0xFF3B00U);
}

TEST(GM, AnglesTakeTheShorterWay) {
    // 350 and 30 are 40 apart across 0, which puts the middle at 10 and not at 190.
    EXPECT_EQ(midHueColor(350, 30), 10);
    // From 1 to 341 the short way is 20 back through 0; this step takes 4 of them and lands on
    // 357.
    EXPECT_EQ(rotationF(1, 341), 357);
    EXPECT_EQ(rotationF(10, 11), 11);
    EXPECT_THAT((std::vector{pdir(0, 0, 5, 0), pdir(0, 0, 0, -5), pdir(0, 0, -5, 0), pdir(0, 0, 0, 5)}),
                testing::ElementsAre(0, 90, 180, 270));
}

TEST(GM, ChanceReachesEveryChoiceAndAShuffleLosesNothing) {
    Random random(1);
    std::set<int> chosen;
    for (int turn = 0; turn < 50; ++turn) {
        chosen.insert(choose(random, {1, 2, 3}));
    }
    EXPECT_THAT(chosen, testing::ElementsAre(1, 2, 3));

    const std::vector ordered{1, 2, 3, 4, 5, 6};
    std::vector mixed = ordered;
    shuffle(random, mixed);
    EXPECT_NE(mixed, ordered);
    EXPECT_THAT(mixed, testing::UnorderedElementsAreArray(ordered));
}

TEST(GM, FadesEndExactlyAndTheShapeTestMissesTheGaps) {
    TestStage test;
    Node& pair = test.stage().add();
    pair.add<Rectangle>(Rect{0, 0, 10, 10}, white);
    pair.add<Rectangle>(Rect{90, 90, 10, 10}, white);
    // The two squares span 0 to 100 together, so this point is inside their common bounds but on
    // neither shape.
    test.press({50, 50});
    EXPECT_TRUE(hitM(&pair, false));
    EXPECT_FALSE(hitM(&pair));

    // The first step leaves 0.4; the second would pass 0, so it stops there, hides the node and
    // returns true.
    EXPECT_FALSE(fadeOut(pair, 0.6));
    EXPECT_TRUE(fadeOut(pair, 0.6) && !pair.visible());
    EXPECT_TRUE(fadeIn(pair, 3, 0.5) && pair.visible());
    EXPECT_EQ(pair.scale(), (Point{1.5, 1.5}));
}

}  // namespace
}  // namespace whisk::GM
