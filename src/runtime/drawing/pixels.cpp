/*
 * Resizes, recolours and filters premultiplied 32-bit images. applyFilter shifts and blurs the
 * image's alpha, turns it into a glow of one colour and has Cairo combine that with the image.
 * reachOf works out the margin from the same rounded numbers, through inPixels, so the two must
 * change together.
 */
#include "runtime/drawing/pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "runtime/drawing/cairo_surface.h"

namespace whisk {
namespace {

/// A filter's numbers may come from a server: these bounds keep its cost within reason.
constexpr double widestBlur = 255;
constexpr double farthestOffset = 255;
constexpr int mostPasses = 3;

struct FilterInPixels {
    int radiusX;
    int radiusY;
    int offsetX;
    int offsetY;
    int passes;
};

FilterInPixels inPixels(const Filter& filter, double scale) {
    // Lengths are clamped before scaling, and NaN becomes 0 because clamp would let it through. A
    // blur of 10 at scale 1.5 is 15 pixels, hence radius 7.
    const auto pixels = [scale](double length, double low, double high) {
        return std::isnan(length) ? 0 : static_cast<int>(std::lround(std::clamp(length, low, high) * scale));
    };
    return {.radiusX = pixels(filter.blur.x, 0, widestBlur) / 2,
            .radiusY = pixels(filter.blur.y, 0, widestBlur) / 2,
            .offsetX = pixels(filter.offset.x, -farthestOffset, farthestOffset),
            .offsetY = pixels(filter.offset.y, -farthestOffset, farthestOffset),
            .passes = std::clamp(filter.quality, 0, mostPasses)};
}

/// Blurs each row with a box and writes it as a column, so that two calls blur both ways.
std::vector<int> blurAndTranspose(const std::vector<int>& values, int width, int height, int radius) {
    std::vector<int> result(values.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? values[std::size_t(y) * width + x] : 0; };
        int sum = 0;
        // The sum slides along the row, so the cost per pixel does not grow with the radius.
        // Starting at -radius fills the box before the first result, and outside pixels count as
        // 0: with radius 1, the row 0 0 255 0 0 becomes 0 85 85 85 0.
        for (int x = -radius; x < width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0) {
                result[std::size_t(x) * height + y] = sum / (2 * radius + 1);
            }
        }
    }
    return result;
}

/// The image's alpha, moved by the filter's offset and blurred.
std::vector<int> blurredOutline(const Image& image, const FilterInPixels& filter) {
    std::vector<int> cover(image.pixels.size());
    // The bounds keep the source inside the image: offset 3 starts at row 3, offset -3 stops 3
    // rows early. Pixels without a source stay 0.
    for (int y = std::max(0, filter.offsetY); y < image.height + std::min(0, filter.offsetY); ++y) {
        for (int x = std::max(0, filter.offsetX); x < image.width + std::min(0, filter.offsetX); ++x) {
            cover[std::size_t(y) * image.width + x] =
                int(image.at(x - filter.offsetX, y - filter.offsetY) >> 24U);
        }
    }
    for (int pass = 0; pass < filter.passes; ++pass) {
        cover = blurAndTranspose(cover, image.width, image.height, filter.radiusX);
        // Width and height change places because the first call transposed the image; this one
        // turns it back.
        cover = blurAndTranspose(cover, image.height, image.width, filter.radiusY);
    }
    return cover;
}

// Values must lie within 0 to 1, or a channel spills into its neighbour's bits. Full red at alpha
// 0.5 gives 0x80800000.
std::uint32_t premultiplied(const Colour& colour, double alpha) {
    const auto channel = [alpha](double value) {
        return static_cast<std::uint32_t>(std::lround(value * alpha * 255));
    };
    return channel(1) << 24U | channel(colour.red) << 16U | channel(colour.green) << 8U |
           channel(colour.blue);
}

double share(double value) {
    return value > 0 ? std::min(value, 1.0) : 0;
}

}  // namespace

Image resized(const Image& image, int width, int height) {
    Image result = Image::filled(width, height);
    if (image.pixels.empty() || result.pixels.empty()) {
        return result;
    }
    const CairoContext cairo = contextOver(result.view());
    cairo_scale(cairo.get(), double(width) / image.width, double(height) / image.height);
    cairo_set_source_surface(cairo.get(), surfaceOver(image).get(), 0, 0);
    // Without padding, the border would mix with clear pixels and fade. This changes the current
    // source, so it must follow the call that sets it.
    cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
    cairo_paint(cairo.get());
    return result;
}

void recolour(Image& image, const ColourTransform& transform) {
    // Four pixels at once, in the compiler's portable vectors.
    using Whole = std::int32_t __attribute__((vector_size(16)));
    using Real = float __attribute__((vector_size(16)));
    constexpr std::size_t batch = 4;

    const auto change = [transform](std::uint32_t * first, std::size_t count) __attribute__((always_inline)) {
        Whole pixels{};
        std::memcpy(&pixels, first, count * sizeof *first);
        const Real alpha = __builtin_convertvector(pixels >> 24 & 255, Real);
        const auto channel = [&](int shift, double multiplier, double offset) {
            Real value = __builtin_convertvector(pixels >> shift & 255, Real) * float(multiplier);
            // Channels are stored multiplied by alpha, so the offset must be too, and none may
            // exceed alpha: with alpha 128, value 64 and multiplier 1, offset 0.25 gives 96, while
            // offset 1 gives 192, cut to 128.
            value += alpha * float(offset);
            value = value < alpha ? value : alpha;
            return __builtin_convertvector(value > 0 ? value : 0, Whole) << shift;
        };
        pixels = (pixels & ~0xffffff) | channel(16, transform.multiplier.red, transform.offset.red) |
                 channel(8, transform.multiplier.green, transform.offset.green) |
                 channel(0, transform.multiplier.blue, transform.offset.blue);
        std::memcpy(first, &pixels, count * sizeof *first);
    };
    std::span<std::uint32_t> rest = image.pixels;
    // Leaves one to four pixels for the last call, which does not write its unused lanes back: 9
    // go as 4, 4 and 1.
    for (; rest.size() > batch; rest = rest.subspan(batch)) {
        change(rest.data(), batch);
    }
    if (!rest.empty()) {
        change(rest.data(), rest.size());
    }
}

void applyFilter(Image& image, const Filter& filter, double scale) {
    const std::vector<int> cover = blurredOutline(image, inPixels(filter, scale));
    Image glow = Image::filled(image.width, image.height);
    for (std::size_t i = 0; i < cover.size(); ++i) {
        // An inner glow is strongest where the blurred outline is thin, near the edges. Strength
        // may exceed 1: density 0.2 at strength 3 gives 0.6.
        const double density = filter.inner ? 1 - cover[i] / 255.0 : cover[i] / 255.0;
        glow.pixels[i] = premultiplied(filter.colour, share(density * filter.strength) * share(filter.alpha));
    }
    // IN and OUT leave only the glow, inside or outside the picture; ATOP lays it on the picture
    // and DEST_OVER behind it.
    const cairo_operator_t inside = filter.knockout ? CAIRO_OPERATOR_IN : CAIRO_OPERATOR_ATOP;
    const cairo_operator_t around = filter.knockout ? CAIRO_OPERATOR_OUT : CAIRO_OPERATOR_DEST_OVER;
    const CairoContext cairo = contextOver(image.view());
    cairo_set_operator(cairo.get(), filter.inner ? inside : around);
    cairo_set_source_surface(cairo.get(), surfaceOver(glow).get(), 0, 0);
    cairo_paint(cairo.get());
}

double reachOf(const Filter& filter, double scale) {
    // Each pass spreads by one radius: radius 7, two passes and an offset of 9 reach 23 pixels.
    const FilterInPixels pixels = inPixels(filter, scale);
    return std::max(pixels.radiusX, pixels.radiusY) * pixels.passes +
           std::max(std::abs(pixels.offsetX), std::abs(pixels.offsetY));
}

}  // namespace whisk
