#include "runtime/drawing/warp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace whisk {
namespace {

/// Four pixels are worked on at once, in the compiler's portable vectors.
constexpr int batch = 4;
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Pairs = std::uint64_t __attribute__((vector_size(16)));
/// Two channels of each pixel, with room to be multiplied by a weight of up to 256.
using Channels = std::uint16_t __attribute__((vector_size(16)));

/// A place in the image, in 65536ths of a pixel. Whole numbers give the same result wherever a row begins.
using Fixed = std::int64_t;
constexpr int fixedBits = 16;
constexpr Fixed fixedOne = 1 << fixedBits;

/// An image shrunk more than this covers a pixel at most.
constexpr double mostShrinking = 8192;

Fixed toFixed(double value) {
    return std::llround(value * fixedOne);
}

/// One of the image's two coordinates as it runs over the window, with whole numbers on pixel centres.
struct Axis {
    Axis(double perX, double perY, double middle, Point middleInWindow)
        : perColumn(toFixed(perX)),
          perRow(toFixed(perY)),
          // Measured from the middle, where the rounding of the steps matters least.
          atOrigin(toFixed(middle - 0.5) - std::llround(double(perColumn) * (middleInWindow.x - 0.5) +
                                                        double(perRow) * (middleInWindow.y - 0.5))) {}

    Fixed at(int x, int y) const { return atOrigin + perColumn * x + perRow * y; }

    /// Narrows a row's columns to about those whose neighbours on this axis reach the pixels from `low` to
    /// before `high`; to none if no column's do.
    void narrow(int y, int low, int high, int& first, int& end) const {
        if (perColumn == 0) {
            const Fixed place = at(0, y);
            if (place < (low - 1) * fixedOne || place >= high * fixedOne) {
                end = first;
            }
            return;
        }
        const auto columnOf = [&](int pixel) { return (pixel * fixedOne - at(0, y)) / perColumn; };
        const auto [from, to] = std::minmax({columnOf(low - 1), columnOf(high)});
        first = int(std::clamp<Fixed>(from - 1, first, end));
        end = int(std::clamp<Fixed>(to + 2, first, end));
    }

    Fixed perColumn;
    Fixed perRow;
    Fixed atOrigin;
};

/// The image's four pixels around each place of a batch.
struct Neighbours {
    Pixels topLeft;
    Pixels topRight;
    Pixels bottomLeft;
    Pixels bottomRight;
};

Pixels countUp(Fixed first, Fixed step) {
    return std::uint32_t(first) + Pixels{0, 1, 2, 3} * std::uint32_t(step);
}

/// Beyond its edges the image is clear.
Neighbours neighboursAtEdge(const Image& image, Fixed u, Fixed v, Fixed uStep, Fixed vStep) {
    const auto at = [&](Fixed x, Fixed y) {
        return x >= 0 && x < image.width && y >= 0 && y < image.height ? image.at(int(x), int(y)) : 0;
    };
    Neighbours result{};
    for (int i = 0; i < batch; ++i) {
        const Fixed x = (u + i * uStep) >> fixedBits;
        const Fixed y = (v + i * vStep) >> fixedBits;
        result.topLeft[i] = at(x, y);
        result.topRight[i] = at(x + 1, y);
        result.bottomLeft[i] = at(x, y + 1);
        result.bottomRight[i] = at(x + 1, y + 1);
    }
    return result;
}

Neighbours neighboursOf(const Image& image, Fixed u, Fixed v, Fixed uStep, Fixed vStep) {
    const auto inside = [&](int i) {
        return std::uint64_t(u + i * uStep) < std::uint64_t((image.width - 1) * fixedOne) &&
               std::uint64_t(v + i * vStep) < std::uint64_t((image.height - 1) * fixedOne);
    };
    if (!inside(0) || !inside(batch - 1)) {
        return neighboursAtEdge(image, u, v, uStep, vStep);
    }
    const auto topLeft = [&](int i) {
        return image.pixels.data() + ((v + i * vStep) >> fixedBits) * image.width +
               ((u + i * uStep) >> fixedBits);
    };
    const std::array from{topLeft(0), topLeft(1), topLeft(2), topLeft(3)};
    const auto leftsAndRights = [&](int row) {
        const auto pair = [&](int i) {
            std::uint64_t both = 0;
            std::memcpy(&both, from[i] + row, sizeof both);
            return both;
        };
        const auto front = Pixels(Pairs{pair(0), pair(1)});
        const auto back = Pixels(Pairs{pair(2), pair(3)});
        return std::array{__builtin_shufflevector(front, back, 0, 2, 4, 6),
                          __builtin_shufflevector(front, back, 1, 3, 5, 7)};
    };
    const auto top = leftsAndRights(0);
    const auto bottom = leftsAndRights(image.width);
    return {top[0], top[1], bottom[0], bottom[1]};
}

bool isZero(Pixels pixels) {
    return (Pairs(pixels)[0] | Pairs(pixels)[1]) == 0;
}

/// From `from` at a weight of 0 to `to` at 256, each pixel by its own weight.
Pixels blend(Pixels from, Pixels to, Pixels weights) {
    const auto weight = Channels(weights | weights << 16);
    const auto weighed = [&](Channels a, Channels b) { return (a << 8) + (b - a) * weight + 128; };
    const Channels even = weighed(Channels(from) & 255, Channels(to) & 255);
    const Channels odd = weighed(Channels(from) >> 8, Channels(to) >> 8);
    return Pixels(even >> 8 | (odd & 0xff00));
}

/// Each pixel times its own factor, in 255ths.
Pixels times(Pixels pixels, Pixels factors) {
    const auto factor = Channels(factors | factors << 16);
    const auto product = [&](Channels channels) {
        const Channels rounded = channels * factor + 128;
        return rounded + (rounded >> 8);
    };
    return Pixels(product(Channels(pixels) & 255) >> 8 | (product(Channels(pixels) >> 8) & 0xff00));
}

inline void layOver(Pixels colour, std::uint32_t* target, int count) {
    const std::size_t bytes = count * sizeof *target;
    if (const Pixels showingThrough = ~colour >> 24; !isZero(showingThrough)) {
        Pixels below{};
        std::memcpy(&below, target, bytes);
        colour += times(below, showingThrough);
    }
    std::memcpy(target, &colour, bytes);
}

void drawRow(const Image& image, const Axis& across, const Axis& down, std::uint32_t opacity, int x, int y,
             std::uint32_t* target, int count) {
    const Fixed uStep = across.perColumn;
    const Fixed vStep = down.perColumn;
    Fixed u = across.at(x, y);
    Fixed v = down.at(x, y);
    for (int done = 0; done < count; done += batch, u += batch * uStep, v += batch * vStep) {
        const Neighbours near = neighboursOf(image, u, v, uStep, vStep);
        Pixels colour = near.topLeft;
        // Much of the artwork is flat colour, or clear.
        if (!isZero((colour ^ near.topRight) | (colour ^ near.bottomLeft) | (colour ^ near.bottomRight))) {
            const Pixels rightward = countUp(u, uStep) >> 8 & 255;
            const Pixels downward = countUp(v, vStep) >> 8 & 255;
            colour = blend(blend(near.topLeft, near.topRight, rightward),
                           blend(near.bottomLeft, near.bottomRight, rightward), downward);
        } else if (isZero(colour)) {
            continue;
        }
        if (opacity < 255) {
            colour = times(colour, Pixels{} + opacity);
        }
        // With a constant length, the copies in there are single instructions.
        if (count - done >= batch) {
            layOver(colour, target + done, batch);
        } else {
            layOver(colour, target + done, count - done);
        }
    }
}

/// A turned image is read across its rows, which the processor cannot foresee as it does reading along them.
void prefetch(const Image& image, const Rect& part) {
    constexpr int cacheLine = 16;  // pixels
    const PixelRect pixels =
        PixelRect::covering(part.intersected({0, 0, 1.0 * image.width, 1.0 * image.height}));
    for (int y = pixels.y; y < pixels.y + pixels.height; ++y) {
        for (int x = pixels.x; x < pixels.x + pixels.width; x += cacheLine) {
            __builtin_prefetch(&image.pixels[std::size_t(y) * image.width + x], 0, 2);
        }
    }
}

/// Narrows a row's columns further, to those whose neighbours reach the ink of the image's rows that the row
/// crosses. Much of a picture's box is clear, and a clear pixel changes nothing.
void narrowToInk(std::span<const RowInk> ink, const Axis& across, const Axis& down, int y, int& first,
                 int& end) {
    const auto [top, bottom] =
        std::minmax({down.at(first, y) >> fixedBits, down.at(end - 1, y) >> fixedBits});
    const auto lastRow = Fixed(ink.size()) - 1;
    RowInk reach{.first = std::numeric_limits<int>::max(), .end = std::numeric_limits<int>::min()};
    for (Fixed row = std::max<Fixed>(top, 0); row <= std::min(bottom + 1, lastRow); ++row) {
        const RowInk& inked = ink[std::size_t(row)];
        if (inked.first < inked.end) {
            reach = {std::min(reach.first, inked.first), std::max(reach.end, inked.end)};
        }
    }
    if (reach.first >= reach.end) {
        end = first;
        return;
    }
    across.narrow(y, reach.first, reach.end, first, end);
}

}  // namespace

void drawWarped(const Image& image, const Transform& toWindow, double alpha, const PixelView& target,
                const PixelRect& area, std::span<const RowInk> ink) {
    const Transform back = toWindow.inverted();
    const double shrinking = std::max(std::hypot(back.xx, back.yx), std::hypot(back.xy, back.yy));
    if (!toWindow.invertible() || !(shrinking < mostShrinking)) {
        return;
    }
    const Point middle{image.width / 2.0, image.height / 2.0};
    const Axis across(back.xx, back.xy, middle.x, toWindow.apply(middle));
    const Axis down(back.yx, back.yy, middle.y, toWindow.apply(middle));
    const auto opacity = std::uint32_t(std::lround(alpha * 255));
    const PixelRect covered = PixelRect::covering(
        toWindow.apply(Rect{0, 0, 2 * middle.x, 2 * middle.y}.grown(1)).intersected(area.toRect()));
    if (!toWindow.upright()) {
        prefetch(image, back.apply(covered.toRect()));
    }
    for (int y = covered.y; y < covered.y + covered.height; ++y) {
        int first = covered.x;
        int end = covered.x + covered.width;
        across.narrow(y, 0, image.width, first, end);
        down.narrow(y, 0, image.height, first, end);
        if (!ink.empty() && first < end) {
            narrowToInk(ink, across, down, y, first, end);
        }
        if (first >= end) {
            continue;
        }
        drawRow(image, across, down, opacity, first, y, target.row(y - area.y) + (first - area.x),
                end - first);
    }
}

}  // namespace whisk
