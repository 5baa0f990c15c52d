#include "runtime/drawing/warp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace whisk {
namespace {

using testing::ElementsAre;

TEST(Warp, AQuarterTurnMovesEveryPixelUnchangedAndTouchesNoOther) {
    Image image = Image::filled(7, 11);
    for (std::uint32_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = 0xff000000U | i * 0x030201U;
    }
    constexpr std::uint32_t ground = 0xff123456;
    Image target = Image::filled(16, 12, ground);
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
    EXPECT_THAT(over(0, 1), ElementsAre(0x80800000, 0xff800080, 0x80000080, 0));
    EXPECT_THAT(over(0xff00ff00, 0.5), ElementsAre(0xff40bf00, 0xff407f40, 0xff00bf40, 0xff00ff00));
}

}  // namespace
}  // namespace whisk
