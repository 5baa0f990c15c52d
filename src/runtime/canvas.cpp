#include "runtime/canvas.h"

#include <algorithm>
#include <cmath>

#include "runtime/drawing/cairo_surface.h"

namespace whisk {
namespace {

constexpr double exactSteps = 16384;

/// Whether leaving out the scale and turn would move no pixel of the image visibly.
bool onlyMoves(const Transform& transform, const Image& image) {
    const double drift = (std::abs(transform.xx - 1) + std::abs(transform.yx)) * image.width +
                         (std::abs(transform.yy - 1) + std::abs(transform.xy)) * image.height;
    return drift < 0.25;
}

/// The way from the target back to the image, in numbers that Cairo's fixed-point arithmetic holds exactly.
/// Otherwise Cairo rounds by the area being drawn, and a repaired patch differs from what is around it.
Transform exactInverse(const Transform& transform, const Image& image) {
    const auto exact = [](double value) { return std::round(value * exactSteps) / exactSteps; };
    const Transform inverse = transform.inverted();
    Transform result{exact(inverse.xx), exact(inverse.yx), exact(inverse.xy), exact(inverse.yy), 0, 0};
    const Point middle{image.width / 2.0, image.height / 2.0};
    const Point rest = middle - result.apply(transform.apply(middle));
    result.dx = exact(rest.x);
    result.dy = exact(rest.y);
    return result;
}

}  // namespace

Rect Canvas::visibleArea() const {
    Point from;
    Point to;
    cairo_clip_extents(cairo_, &from.x, &from.y, &to.x, &to.y);
    // Snapping to pixels and filtering reach a little further than an image's place.
    const Rect pixels = Rect{from.x, from.y, to.x - from.x, to.y - from.y}.grown(2);
    return toPixels_.invertible() ? toPixels_.inverted().apply(pixels) : Rect{};
}

void Canvas::drawImage(const Image& image, const Rect& place) {
    if (image.pixels.empty()) {
        return;
    }
    const Transform transform = toPixels_ * Transform::of({place.x, place.y}, {place.width / image.width,
                                                                               place.height / image.height});
    const CairoSurface surface = surfaceOver(image);
    const SavedState saved(cairo_);
    if (onlyMoves(transform, image)) {
        cairo_set_source_surface(cairo_, surface.get(), std::round(transform.dx), std::round(transform.dy));
    } else {
        // An image shrunk to less than a pixel, or far away, would overflow Cairo's numbers.
        const Transform inverse = exactInverse(transform, image);
        const Rect reach =
            inverse.apply(transform.apply(Rect{0, 0, 1.0 * image.width, 1.0 * image.height}).grown(2));
        if (!transform.invertible() || !inverse.invertible() || std::max(reach.width, reach.height) > 16384) {
            return;
        }
        const cairo_matrix_t matrix = toCairo(inverse);
        cairo_set_source_surface(cairo_, surface.get(), 0, 0);
        cairo_pattern_set_matrix(cairo_get_source(cairo_), &matrix);
        cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_BILINEAR);
    }
    cairo_paint_with_alpha(cairo_, alpha_);
}

void Canvas::fill(const RoundedRect& shape, const Colour& colour, Coverage& coverage) {
    cairo_set_source_rgba(cairo_, colour.red, colour.green, colour.blue, alpha_);
    if (shape.radii != Point{} || !toPixels_.upright()) {
        coverage.paintThrough(cairo_, shape, toPixels_);
        return;
    }
    // On whole pixels: the edges stay crisp, and Cairo blends the same way whichever part it draws.
    const Rect pixels = toPixels_.apply(shape.rect);
    const Point corner{std::round(pixels.x), std::round(pixels.y)};
    cairo_rectangle(cairo_, corner.x, corner.y, std::round(pixels.right()) - corner.x,
                    std::round(pixels.bottom()) - corner.y);
    cairo_fill(cairo_);
}

}  // namespace whisk
