// How a text looks, as a whole and in stretches.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "runtime/colour.h"

namespace whisk {

enum class Align { left, centre, right };

/// What is left unset stays as it is wherever the format is applied.
struct TextFormat {
    std::optional<double> size;  ///< of the em, in stage pixels
    std::optional<Colour> colour;
    std::optional<Align> align;  ///< counts for the whole text only
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::string> font;  ///< a family to try before the game's own faces

    /// This format with all that `other` sets laid over it.
    TextFormat with(const TextFormat& other) const;
    /// This format less all that `other` sets.
    TextFormat without(const TextFormat& other) const;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// A stretch of a text, from byte `begin` up to byte `end`.
struct TextRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    TextFormat format;

    friend bool operator==(const TextRange&, const TextRange&) = default;
};

/// UTF-8 text with its stretches; where they overlap, the later one wins.
struct RichText {
    std::string text;
    std::vector<TextRange> ranges;

    friend bool operator==(const RichText&, const RichText&) = default;
};

/// A rounded rim around the letters, which keeps them legible on any ground.
struct Outline {
    Colour colour;
    double width = 3;  ///< stage pixels outside the letters

    friend bool operator==(const Outline&, const Outline&) = default;
};

}  // namespace whisk
