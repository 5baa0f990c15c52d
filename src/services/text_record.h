// How a text is kept in a cache file: a 16-bit big-endian count of bytes, then that many bytes of UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace whisk {

inline constexpr std::size_t longestRecordText = 65535;  // bytes

/// The whole content of a file that holds `text`. Empty for a text that is too long, so that the file is
/// left without a record.
std::string encodeTextRecord(std::string_view text);

/// The text of the record that opens `file`, whatever follows it; none when the record is cut short.
std::optional<std::string> decodeTextRecord(std::string_view file);

}  // namespace whisk
