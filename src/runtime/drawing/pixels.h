// Work on whole images that Cairo has no operation for, or only an awkward one.
#pragma once

#include "runtime/image.h"
#include "runtime/node.h"

namespace whisk {

/// A smooth copy at another size.
Image resized(const Image& image, int width, int height);

void recolour(Image& image, const ColourTransform& transform);

/// `scale` is the number of pixels to a stage pixel. The image needs `reachOf` the filter as a clear margin.
void applyFilter(Image& image, const Filter& filter, double scale);

/// How many pixels the filter may draw outside of what it is applied to.
double reachOf(const Filter& filter, double scale);

}  // namespace whisk
