// What a node paints itself with: its own coordinates and its alpha are already taken care of.
#pragma once

#include "runtime/colour.h"
#include "runtime/drawing/coverage.h"
#include "runtime/geometry.h"
#include "runtime/image.h"

namespace whisk {

class Canvas {
public:
    Canvas(cairo_t* cairo, const Transform& toPixels, Point rasterScale, double alpha)
        : cairo_(cairo), toPixels_(toPixels), rasterScale_(rasterScale), alpha_(alpha) {}

    /// Pixels for each of the node's own units when it is at rest: rasterise at this scale to be sharp.
    Point rasterScale() const { return rasterScale_; }

    /// The part of the node's coordinates that is being drawn now.
    Rect visibleArea() const;

    /// Draws `image` stretched over `place`; where that is its own size, on whole pixels and unfiltered. What
    /// is known of its `ink` makes that cheaper.
    void drawImage(const Image& image, const Rect& place, const Ink& ink = {});
    /// Whether `drawImage` would cover every pixel of `area`, in window pixels, with one of its own.
    bool hides(const Image& image, const Rect& place, const Ink& ink, const Rect& area) const;
    /// The node keeps `coverage` from one call to the next.
    void fill(const RoundedRect& shape, const Colour& colour, Coverage& coverage);

private:
    Transform toWindow(const Image& image, const Rect& place) const;

    cairo_t* cairo_;
    Transform toPixels_;
    Point rasterScale_;
    double alpha_;
};

}  // namespace whisk
