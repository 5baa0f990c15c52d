// Draws an image turned or scaled. Cairo has no vector code for turning, and at its speed one stirred bowl
// takes most of a frame; it also rounds by the area being drawn, so that a repaired patch would show.
#pragma once

#include <span>

#include "runtime/geometry.h"
#include "runtime/image.h"

namespace whisk {

/// Lays `image`, smoothed bilinearly, over `target`, which holds the part `area` of the window. With the
/// image's `ink`, the clear ends of its rows are passed over, at no change to the pixels.
void drawWarped(const Image& image, const Transform& toWindow, double alpha, const PixelView& target,
                const PixelRect& area, std::span<const RowInk> ink = {});

}  // namespace whisk
