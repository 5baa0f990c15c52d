// How much of each pixel a shape covers. Cairo smooths an edge a little differently when only a part of the
// shape is drawn, so a shape is rasterised whole, once, and every repaired patch is cut from that.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/geometry.h"

using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier): Cairo's own name

namespace whisk {

/// A rectangle whose corners are quarter ellipses with these radii; at half its size, it is an ellipse.
struct RoundedRect {
    Rect rect;
    Point radii;

    friend bool operator==(const RoundedRect&, const RoundedRect&) = default;
};

class Coverage {
public:
    /// Paints the context's source through the shape; rasterises only if that differs from the last time.
    void paintThrough(cairo_t* cairo, const RoundedRect& shape, const Transform& toPixels);

private:
    void rasterise();

    RoundedRect shape_;
    Transform toPixels_;
    PixelRect area_;
    std::vector<std::uint8_t> cover_;
};

}  // namespace whisk
