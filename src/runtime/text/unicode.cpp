/*
 * Converts through ICU's UTF-16 strings: text is decoded, changed there and encoded again, while
 * the two offset functions walk the UTF-8 bytes themselves.
 */
#include "runtime/text/unicode.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace whisk {
namespace {

icu::UnicodeString decode(std::string_view bytes) {
    return icu::UnicodeString::fromUTF8({bytes.data(), int32_t(bytes.size())});
}

std::string encode(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

icu::Locale locale(std::string_view language) {
    return {std::string(language).c_str()};
}

}  // namespace

std::string validUtf8(std::string_view bytes) {
    // Decoding has already put U+FFFD in place of malformed bytes, so only null characters are
    // left to replace.
    return encode(decode(bytes).findAndReplace(icu::UnicodeString(u'\0'), icu::UnicodeString(u'\uFFFD')));
}

std::size_t characterStart(std::string_view text, std::size_t offset) {
    while (offset > 0 && offset < text.size() && U8_IS_TRAIL(text[offset])) {
        --offset;
    }
    return std::min(offset, text.size());
}

std::size_t characterEnd(std::string_view text, std::size_t offset) {
    // Steps before it tests, so that the lead byte is passed first: in "éa", offset 0 goes to 1, a
    // trail byte, and then stops at 2.
    do {
        ++offset;
    } while (offset < text.size() && U8_IS_TRAIL(text[offset]));
    return std::min(offset, text.size());
}

std::string upperCase(std::string_view text, std::string_view language) {
    return encode(decode(text).toUpper(locale(language)));
}

std::string lowerCase(std::string_view text, std::string_view language) {
    return encode(decode(text).toLower(locale(language)));
}

}  // namespace whisk
