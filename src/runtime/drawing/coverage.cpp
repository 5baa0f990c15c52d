/*
 * Rasterises a rounded rectangle into 8-bit coverage and paints a context's source through it.
 * paintThrough remembers the shape, the transform and the buffer of its last call, and has
 * rasterise fill the buffer anew only when one of the first two differs, so further strips of a
 * shape share one raster.
 */
#include "runtime/drawing/coverage.h"

#include <array>
#include <numbers>

#include "runtime/drawing/cairo_surface.h"

namespace whisk {
namespace {

/// No window is larger, and filters reach no further out of one.
constexpr Rect largestTarget{-1024, -1024, 10240, 10240};

int strideOf(const PixelRect& area) {
    return cairo_format_stride_for_width(CAIRO_FORMAT_A8, area.width);
}

// The surface borrows the vector's memory, so the vector must not be resized while the surface
// lives.
CairoSurface surfaceOver(std::vector<std::uint8_t>& cover, const PixelRect& area) {
    CairoSurface surface(cairo_image_surface_create_for_data(cover.data(), CAIRO_FORMAT_A8, area.width,
                                                             area.height, strideOf(area)));
    // Lets drawing and masking use the window's coordinates, though the buffer starts at the
    // area's corner.
    cairo_surface_set_device_offset(surface.get(), -area.x, -area.y);
    return surface;
}

void trace(cairo_t* cairo, const RoundedRect& shape, const Transform& toPixels) {
    const auto& [rect, radii] = shape;
    const std::array<Point, 4> centres{{{rect.right() - radii.x, rect.bottom() - radii.y},
                                        {rect.x + radii.x, rect.bottom() - radii.y},
                                        {rect.x + radii.x, rect.y + radii.y},
                                        {rect.right() - radii.x, rect.y + radii.y}}};
    double angle = 0;
    for (const Point& centre : centres) {
        // Cairo keeps path points already transformed, so each corner can have its own matrix, and
        // straight lines join the arcs. A matrix without an inverse would put the context in an
        // error state.
        const Transform fromCircle = toPixels * Transform::of(centre, radii);
        const cairo_matrix_t matrix =
            toCairo(fromCircle.invertible() ? fromCircle : Transform::of(toPixels.apply(centre)));
        cairo_set_matrix(cairo, &matrix);
        cairo_arc(cairo, 0, 0, fromCircle.invertible() ? 1 : 0, angle, angle + std::numbers::pi / 2);
        angle += std::numbers::pi / 2;
    }
}

}  // namespace

void Coverage::paintThrough(cairo_t* cairo, const RoundedRect& shape, const Transform& toPixels) {
    if (shape != shape_ || toPixels != toPixels_) {
        shape_ = shape;
        toPixels_ = toPixels;
        rasterise();
    }
    if (!cover_.empty()) {
        cairo_mask_surface(cairo, surfaceOver(cover_, area_).get(), 0, 0);
    }
}

void Coverage::rasterise() {
    area_ = PixelRect::covering(toPixels_.apply(shape_.rect).intersected(largestTarget));
    cover_.assign(std::size_t(strideOf(area_)) * std::size_t(area_.height), 0);
    const CairoContext cairo(cairo_create(surfaceOver(cover_, area_).get()));
    trace(cairo.get(), shape_, toPixels_);
    cairo_fill(cairo.get());
}

}  // namespace whisk
