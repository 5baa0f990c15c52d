/*
 * Cuts comma-separated texts into pieces, joins them again, and masks a list piece by piece for
 * the log.
 */
#include "nimbrel/utils/comma_list.h"

#include <fmt/format.h>

#include "services/masked.h"

namespace whisk {

std::vector<std::string> splitCommaList(std::string_view text) {
    std::vector<std::string> pieces;
    for (auto comma = text.find(','); comma != std::string_view::npos; comma = text.find(',')) {
        pieces.emplace_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    // What follows the last comma is a piece too: "a,,b" gives three, and an empty text gives one
    // empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string joinCommaList(const std::vector<std::string>& pieces) {
    return fmt::format("{}", fmt::join(pieces, ","));
}

std::string maskedList(std::string_view text) {
    auto pieces = splitCommaList(text);
    for (auto& piece : pieces) {
        piece = masked(piece);
    }
    return joinCommaList(pieces);
}

}  // namespace whisk
