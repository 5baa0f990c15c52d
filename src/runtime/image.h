// Pixels in memory: 0xAARRGGBB in the machine's byte order, colours premultiplied by alpha.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace whisk {

/// Somebody else's pixels to draw into, such as the window's.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  ///< bytes from one row to the next

    std::uint32_t* row(int y) const { return pixels + std::ptrdiff_t(y) * (stride / 4); }
};

/// A picture that owns its pixels, row after row without padding.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    static Image filled(int width, int height, std::uint32_t pixel = 0) {
        return {width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), pixel)};
    }

    std::uint32_t at(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    std::size_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }
    PixelView view() { return {pixels.data(), width, height, width * 4}; }

    friend bool operator==(const Image&, const Image&) = default;
};

/// Where one row of an image has ink: its pixels before `first` and from `end` on are clear.
struct RowInk {
    int first = 0;
    int end = 0;
};

/// Where an image is clear and where it is solid, so that drawing it may do less at no change to the pixels.
struct Ink {
    std::vector<RowInk> rows;  ///< one for each row; none while not known
    bool opaque = false;       ///< every pixel is
};

/// Measured once, when a raster is packed.
Ink inkOf(const Image& image);

}  // namespace whisk
