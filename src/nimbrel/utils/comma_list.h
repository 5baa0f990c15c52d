// Lists that are kept and sent as one text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace whisk {

/// Cuts at every comma and keeps empty pieces, so that two lists can be paired by position.
std::vector<std::string> splitCommaList(std::string_view text);
std::string joinCommaList(const std::vector<std::string>& pieces);
/// A list of game keys as the log may show it.
std::string maskedList(std::string_view text);

}  // namespace whisk
