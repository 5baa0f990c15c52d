#include "runtime/canvas.h"

#include <cmath>

#include "runtime/drawing/cairo_surface.h"
#include "runtime/drawing/warp.h"

namespace whisk {
namespace {

/// Whether leaving out the scale and turn would move no pixel of the image visibly.
bool onlyMoves(const Transform& transform, const Image& image) {
    const double drift = (std::abs(transform.xx - 1) + std::abs(transform.yx)) * image.width +
                         (std::abs(transform.yy - 1) + std::abs(transform.xy)) * image.height;
    return drift < 0.25;
}

/// The renderer clips to rectangles of whole pixels only.
PixelRect clipOf(cairo_t* cairo) {
    Point from;
    Point to;
    cairo_clip_extents(cairo, &from.x, &from.y, &to.x, &to.y);
    return PixelRect::covering({from.x, from.y, to.x - from.x, to.y - from.y});
}

/// The pixels behind a part of the window that the context draws into.
PixelView pixelsOf(cairo_t* cairo, const PixelRect& area) {
    cairo_surface_t* surface = cairo_get_target(cairo);
    Point offset;
    cairo_surface_get_device_offset(surface, &offset.x, &offset.y);
    PixelView view{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)), area.width,
                   area.height, cairo_image_surface_get_stride(surface)};
    view.pixels = view.row(area.y + int(offset.y)) + area.x + int(offset.x);
    return view;
}

}  // namespace

Rect Canvas::visibleArea() const {
    // Snapping to pixels and filtering reach a little further than an image's place.
    const Rect pixels = clipOf(cairo_).toRect().grown(2);
    return toPixels_.invertible() ? toPixels_.inverted().apply(pixels) : Rect{};
}

void Canvas::drawImage(const Image& image, const Rect& place, const Ink& ink) {
    if (image.pixels.empty()) {
        return;
    }
    const Transform transform = toWindow(image, place);
    if (onlyMoves(transform, image)) {
        const SavedState saved(cairo_);
        const Point corner{std::round(transform.dx), std::round(transform.dy)};
        cairo_set_source_surface(cairo_, surfaceOver(image).get(), corner.x, corner.y);
        if (ink.opaque && alpha_ >= 1) {
            // Nothing shows through, so the pixels are simply copied, which is cheaper than laying them over.
            cairo_set_operator(cairo_, CAIRO_OPERATOR_SOURCE);
            cairo_rectangle(cairo_, corner.x, corner.y, image.width, image.height);
            cairo_fill(cairo_);
        } else {
            cairo_paint_with_alpha(cairo_, alpha_);
        }
    } else if (const PixelRect clip = clipOf(cairo_); !clip.toRect().empty()) {
        drawWarped(image, transform, alpha_, pixelsOf(cairo_, clip), clip, ink.rows);
    }
}

bool Canvas::hides(const Image& image, const Rect& place, const Ink& ink, const Rect& area) const {
    if (!ink.opaque || alpha_ < 1 || image.pixels.empty()) {
        return false;
    }
    const Transform transform = toWindow(image, place);
    const Point corner{std::round(transform.dx), std::round(transform.dy)};
    return onlyMoves(transform, image) && corner.x <= area.x && corner.y <= area.y &&
           corner.x + image.width >= area.right() && corner.y + image.height >= area.bottom();
}

Transform Canvas::toWindow(const Image& image, const Rect& place) const {
    return toPixels_ *
           Transform::of({place.x, place.y}, {place.width / image.width, place.height / image.height});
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
