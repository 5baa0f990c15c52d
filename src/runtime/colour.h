// Colours, and the per-channel change that a node applies to everything it draws.
#pragma once

#include <cstdint>

namespace whisk {

/// Channels from 0 to 1, not premultiplied.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;

    /// From the low 24 bits, 0xRRGGBB.
    static constexpr Colour rgb(std::uint32_t bits) {
        return {((bits >> 16U) & 255U) / 255.0, ((bits >> 8U) & 255U) / 255.0, (bits & 255U) / 255.0};
    }

    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour white{1, 1, 1};

/// `share` 0 gives `from`, 1 gives `to`.
constexpr Colour mix(const Colour& from, const Colour& to, double share) {
    return {from.red + (to.red - from.red) * share, from.green + (to.green - from.green) * share,
            from.blue + (to.blue - from.blue) * share};
}

/// Shown channel = channel x multiplier + offset.
struct ColourTransform {
    Colour multiplier = white;
    Colour offset;

    friend bool operator==(const ColourTransform&, const ColourTransform&) = default;
};

}  // namespace whisk
