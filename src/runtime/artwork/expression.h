// The small formulas that artwork files write between braces; docs/artwork.md lists what they can do.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace whisk {

/// The value of a name, or none.
using Lookup = std::function<const std::string*(std::string_view name)>;

/// `text` with each {formula} replaced by its value. A faulty formula is an ArtworkError.
std::string interpolate(std::string_view text, const Lookup& lookup);

}  // namespace whisk
