/*
 * Parses attribute text into numbers, colours, boxes, pairs, flags and lists. `asNumber` is the
 * strict base, which reports failure as an empty optional; the readers for numbers, colours, boxes
 * and pairs turn a failure into an ArtworkError that quotes the text. Lists are views into the
 * caller's text, which must outlive them.
 */
#include "runtime/artwork/values.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "runtime/artwork/error.h"

namespace whisk {
namespace {

[[noreturn]] void refuse(std::string_view text, std::string_view kind) {
    throw ArtworkError(fmt::format("'{}' is not {}", text, kind));
}

}  // namespace

std::optional<double> asNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up, so "12px", " 12" and "+12" are no numbers. "inf" and "nan"
    // do parse, and are turned away for not being finite.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

double readNumber(std::string_view text) {
    if (const auto number = asNumber(text)) {
        return *number;
    }
    refuse(text, "a number");
}

Colour readColour(std::string_view text) {
    std::string digits(text.starts_with('#') ? text.substr(1) : "");
    if (digits.size() == 3) {
        // "#f80" becomes "ff8800". A text without '#' has left `digits` empty and fails the length
        // check below.
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 6 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        refuse(text, "a colour");
    }
    return Colour::rgb(bits);
}

Rect readRect(std::string_view text) {
    const auto items = splitList(text, " ,\t\r\n");
    if (items.size() != 4) {
        refuse(text, "a box of four numbers");
    }
    return {readNumber(items[0]), readNumber(items[1]), readNumber(items[2]), readNumber(items[3])};
}

Point readPair(std::string_view text) {
    const auto items = splitList(text);
    if (items.empty() || items.size() > 2) {
        refuse(text, "one or two numbers");
    }
    // With a single item front and back are the same, so "2" gives 2 and 2.
    return {readNumber(items.front()), readNumber(items.back())};
}

bool readFlag(std::string_view text) {
    // An empty optional differs from 0.0, so a word such as "no" counts as true, while "0.0" is
    // false.
    return !text.empty() && text != "false" && asNumber(text) != 0.0;
}

std::vector<std::string_view> splitList(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> items;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        // For the last item `end` may be npos: substr then stops at the end of the text, and the
        // next search finds nothing, which ends the loop.
        const std::size_t end = text.find_first_of(separators, start);
        items.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return items;
}

}  // namespace whisk
