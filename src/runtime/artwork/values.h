// Reads the kinds of value that artwork files write as text. What does not read is an ArtworkError.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/colour.h"
#include "runtime/geometry.h"

namespace whisk {

std::optional<double> asNumber(std::string_view text);
double readNumber(std::string_view text);
/// "#rgb" or "#rrggbb".
Colour readColour(std::string_view text);
/// "x y width height".
Rect readRect(std::string_view text);
/// "x y", or one number for both.
Point readPair(std::string_view text);
/// Anything but nothing, "false" and 0.
bool readFlag(std::string_view text);

/// The items between any of the separators; empty items are left out.
std::vector<std::string_view> splitList(std::string_view text, std::string_view separators = " \t\r\n");

}  // namespace whisk
