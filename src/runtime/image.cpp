#include "runtime/image.h"

namespace whisk {

// It walks in from both ends of each row to its ink, and through every pixel only while all so far are
// opaque.
Ink inkOf(const Image& image) {
    Ink ink{.rows = std::vector<RowInk>(std::size_t(image.height)),
            .opaque = !image.pixels.empty() && image.pixels.front() >> 24U == 255};
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = image.pixels.data() + std::size_t(y) * std::size_t(image.width);
        int end = image.width;
        while (end > 0 && row[end - 1] == 0) {
            --end;
        }
        int first = 0;
        while (first < end && row[first] == 0) {
            ++first;
        }
        ink.rows[std::size_t(y)] = {first, end};
        for (int x = 0; ink.opaque && x < image.width; ++x) {
            ink.opaque = row[x] >> 24U == 255;
        }
    }
    return ink;
}

}  // namespace whisk
