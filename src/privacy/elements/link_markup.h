// The one link that a popup's text may hold:
//     <a color=0xRRGGBB underline=1 textSize=30 onPress=[...]>words</a>
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "privacy/script/value.h"
#include "runtime/text/text_format.h"

namespace whisk {

struct LinkMarkup {
    std::string shown;      ///< the text without the link's two tags
    std::size_t begin = 0;  ///< the link's words in `shown`
    std::size_t end = 0;
    TextFormat format;  ///< as much as the markup sets
    std::string commands;
};

/// None for a text without a well-formed link. Attributes count wherever they stand in the text.
std::optional<LinkMarkup> readLinkMarkup(std::string_view text);

/// "0x" and hexadecimal digits, or a decimal number; anything else, "#" too, is black.
Colour textColourOf(const script::Value& value);

}  // namespace whisk
