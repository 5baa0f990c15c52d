// The little HTML that a text field shows.
#pragma once

#include <string_view>

#include "runtime/text/text_format.h"

namespace whisk {

/// The text of the document's body. Tags that mean nothing here leave their text; scripts and style sheets
/// leave nothing. Unlike in a browser, a line feed in the source starts a new line. Headings grow from
/// `baseSize`.
RichText parseHtml(std::string_view html, double baseSize, const TextFormat& linkFormat);

}  // namespace whisk
