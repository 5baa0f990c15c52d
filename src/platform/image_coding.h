// JPEG and PNG, to and from pixels. It keeps no state, so tests use it as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/image.h"

namespace whisk {

/// Twice a 4K screen. A file of a few kilobytes can claim gigabytes of pixels.
inline constexpr std::uint64_t maxImagePixels = 4096 * 4096;
/// A thin strip has few pixels, yet may be too long to draw.
inline constexpr std::uint64_t maxImageSide = 16384;

/// None for anything but a sound JPEG or PNG within both limits.
std::optional<Image> decodeImage(std::string_view bytes);

// Both give no bytes for an image without pixels.
std::string encodePng(const Image& image);
/// `quality` runs from 0 to 100. What was transparent comes back black.
std::string encodeJpeg(const Image& image, int quality = 90);

}  // namespace whisk
