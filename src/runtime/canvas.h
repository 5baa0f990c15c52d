// What a node paints itself with: its own coordinates and its alpha are already taken care of.
#pragma once

#include "runtime/colour.h"
#include "runtime/geometry.h"
#include "runtime/image.h"

using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier): Cairo's own name

namespace whisk {

class Canvas {
public:
    Canvas(cairo_t* cairo, const Transform& toPixels, Point rasterScale, double alpha)
        : cairo_(cairo), toPixels_(toPixels), rasterScale_(rasterScale), alpha_(alpha) {}

    /// Pixels for each of the node's own units when it is at rest: rasterise at this scale to be sharp.
    Point rasterScale() const { return rasterScale_; }

    /// The part of the node's coordinates that is being drawn now.
    Rect visibleArea() const;

    /// Draws `image` stretched over `place`; where that is its own size, on whole pixels and unfiltered.
    void drawImage(const Image& image, const Rect& place);
    void fillRect(const Rect& rect, double cornerRadius, const Colour& colour);
    void fillEllipse(const Rect& box, const Colour& colour);

private:
    void fillPath(const Colour& colour);

    cairo_t* cairo_;
    Transform toPixels_;
    Point rasterScale_;
    double alpha_;
};

}  // namespace whisk
