/*
 * Warps small images into small targets and compares every resulting pixel. The first two tests
 * work out the expected colours by hand, for an exact quarter turn and for a shift by half a
 * pixel. The third draws the same image with and without its table of inked rows and expects no
 * difference, so the table may save work but never change the outcome.
 */
#include "runtime/drawing/warp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace whisk {
namespace {

using testing::ElementsAre;

TEST(Warp, AQuarterTurnMovesEveryPixelUnchangedAndTouchesNoOther) {
    Image image = Image::filled(7, 11);
    for (std::uint32_t i = 0; i < image.pixels.size(); ++i) {
        // Each of the 77 pixels gets its own colour, so a misplaced one is noticed. The largest
        // channel reaches 76 * 3 = 228, and nothing carries into the next.
        image.pixels[i] = 0xff000000U | i * 0x030201U;
    }
    constexpr std::uint32_t ground = 0xff123456;
    Image target = Image::filled(16, 12, ground);
    // The target starts at 100, 200, so the image's corner falls on 13, 3 within it. The turn
    // makes 7 by 11 into 11 by 7, reaching left from there: pixel 12, 3 shows the image's 0, 0.
    drawWarped(image, Transform::of({113, 203}, {1, 1}, 90), 1, target.view(), {100, 200, 16, 12});

    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) {
            const bool inside = x >= 2 && x < 13 && y >= 3 && y < 10;
            ASSERT_EQ(target.at(x, y), inside ? image.at(y - 3, 12 - x) : ground) << x << ", " << y;
        }
    }
}

TEST(Warp, BlendsNeighboursFadesAtTheEdgeAndLetsTheGroundThrough) {
    const Image image{2, 1, {0xffff0000, 0xff0000ff}};
    const auto over = [&](std::uint32_t ground, double alpha) {
        Image target = Image::filled(4, 1, ground);
        drawWarped(image, Transform::of({0.5, 0}), alpha, target.view(), {0, 0, 4, 1});
        return target.pixels;
    };
    // Colours are multiplied by their alpha. Half a pixel's shift covers the first target pixel by
    // half, which gives 0x80 in both alpha and red.
    EXPECT_THAT(over(0, 1), ElementsAre(0x80800000, 0xff800080, 0x80000080, 0));
    // At half alpha the same pixel takes a quarter of red, 0x40, and keeps three quarters of
    // green, 0xbf.
    EXPECT_THAT(over(0xff00ff00, 0.5), ElementsAre(0xff40bf00, 0xff407f40, 0xff00bf40, 0xff00ff00));
}

TEST(Warp, PassingOverTheClearEndsOfRowsChangesNoPixel) {
    // A ring with a notch, so that rows have clear ends, clear middles and no ink at all.
    Image image = Image::filled(41, 33);
    for (int y = 3; y < 30; ++y) {
        for (int x = 0; x < 41; ++x) {
            const double reach = std::hypot(x - 20, y - 16);
            if (reach > 6 && reach < 14 && x != 25) {
                image.pixels[std::size_t(y) * 41 + x] = 0xff000000U | std::uint32_t(x * 5 << 16 | y * 7);
            }
        }
    }
    const Ink ink = inkOf(image);
    // Rows without ink, and an image that is not solid, are what the test is about; without them
    // the comparison would prove little.
    ASSERT_EQ(ink.rows[0].first, ink.rows[0].end);
    ASSERT_FALSE(ink.opaque);
    for (const double turn : {0.0, 7.5, 90.0, 180.0, 213.0}) {
        // The negative width mirrors the image, so the rows are also walked from the other end.
        for (const Point scale : {Point{1, 1}, Point{1.7, 0.6}, Point{-0.45, 1.3}}) {
            const Transform toWindow = Transform::of({31.3, 27.8}, scale, turn);
            Image plain = Image::filled(64, 56, 0xff204060);
            Image inked = plain;
            drawWarped(image, toWindow, 0.8, plain.view(), {0, 0, 64, 56});
            drawWarped(image, toWindow, 0.8, inked.view(), {0, 0, 64, 56}, ink.rows);
            ASSERT_TRUE(plain == inked) << "turned " << turn << ", scaled " << scale.x << " by " << scale.y;
        }
    }
}

}  // namespace
}  // namespace whisk
