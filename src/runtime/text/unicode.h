// UTF-8 by the character rather than by the byte.
#pragma once

#include <string>
#include <string_view>

namespace whisk {

/// `bytes` with a replacement mark for whatever is not UTF-8, and for the null character.
std::string validUtf8(std::string_view bytes);

/// The offset at which the character holding byte `offset` starts; the text's size for one past its end.
std::size_t characterStart(std::string_view text, std::size_t offset);
/// The offset just after the character that starts at `offset`.
std::size_t characterEnd(std::string_view text, std::size_t offset);

/// Cased by the rules of `language`, a tag such as "tr" (where "i" gives "İ").
std::string upperCase(std::string_view text, std::string_view language);
std::string lowerCase(std::string_view text, std::string_view language);

}  // namespace whisk
