/*
 * Puts a two-byte length in front of a text and takes it off again, refusing a text too long or a
 * record cut short.
 */
#include "services/text_record.h"

namespace whisk {

namespace {
constexpr std::size_t countBytes = 2;
}

std::string encodeTextRecord(std::string_view text) {
    if (text.size() > longestRecordText) {
        return {};
    }
    // The high byte goes first: 300 bytes of text give 1, then 44.
    std::string file{static_cast<char>(text.size() >> 8U), static_cast<char>(text.size() & 255U)};
    file += text;
    return file;
}

std::optional<std::string> decodeTextRecord(std::string_view file) {
    if (file.size() < countBytes) {
        return std::nullopt;
    }
    const std::size_t high = static_cast<unsigned char>(file[0]);
    const std::size_t low = static_cast<unsigned char>(file[1]);
    const std::size_t length = (high << 8U) | low;
    // The size check above keeps this subtraction from wrapping round.
    if (file.size() - countBytes < length) {
        return std::nullopt;
    }
    return std::string(file.substr(countBytes, length));
}

}  // namespace whisk
