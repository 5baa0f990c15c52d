/*
 * Converts script values to text, number, whole number and truth. `textNumber` strips blanks and
 * one sign before `unsignedNumber` reads the rest. `wholeOf` builds on `numberOf`, as does
 * `truthOf` for everything but text. Text that is no number becomes NaN instead of an error.
 */
#include "privacy/script/value.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace whisk::script {

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

std::string numberText(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    // Also catches negative zero, which would come out as "-0".
    if (number == 0) {
        return "0";
    }
    // Fixed notation is kept to sizes that fit the buffer: 1e300 would need 301 digits.
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    std::array<char, 48> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number, format).ptr};
}

double unsignedNumber(std::string_view text) {
    if (text == "Infinity") {
        return infinity;
    }
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    // from_chars does not accept the "0x" itself.
    text.remove_prefix(hexadecimal ? 2 : 0);
    // from_chars alone would also take "inf", "nan", a second sign and hexadecimal fractions.
    const std::string_view allowed = hexadecimal ? "0123456789abcdefABCDEF" : "0123456789.eE+-";
    if (text.empty() || text.front() == '-' || text.find_first_not_of(allowed) != std::string_view::npos) {
        return notANumber;
    }
    double number = 0;
    const char* last = text.data() + text.size();
    const auto format = hexadecimal ? std::chars_format::hex : std::chars_format::general;
    const auto [end, error] = std::from_chars(text.data(), last, number, format);
    // "1.2.3" stops at the second dot and so is no number.
    if (end != last) {
        return notANumber;
    }
    if (error == std::errc::result_out_of_range) {
        // A leading minus was refused above, so one found here belongs to the exponent: "1e-999"
        // becomes 0 and "1e999" infinity.
        return text.find('-') == std::string_view::npos ? infinity : 0;
    }
    return number;
}

double textNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return 0;
    }
    text = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
    // The sign comes off first, so that "-0x10" is -16 and "-Infinity" is read too; a second sign
    // gives NaN.
    if (text.front() == '-') {
        return -unsignedNumber(text.substr(1));
    }
    return unsignedNumber(text.front() == '+' ? text.substr(1) : text);
}

}  // namespace

std::string textOf(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return numberText(*number);
    }
    if (const auto* yes = std::get_if<bool>(&value)) {
        return *yes ? "true" : "false";
    }
    return "null";
}

double numberOf(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return textNumber(*text);
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return *number;
    }
    const auto* yes = std::get_if<bool>(&value);
    return yes != nullptr && *yes ? 1 : 0;
}

std::int32_t wholeOf(const Value& value) {
    const double number = numberOf(value);
    // fmod of infinity is NaN, and casting that to an integer is undefined.
    if (!std::isfinite(number)) {
        return 0;
    }
    // fmod leaves a size below 2^32, which the 64-bit cast can hold, and the second cast wraps:
    // 4294967301.7 gives 5 and 3000000000 gives -1294967296.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

bool truthOf(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Text is not read as a number here, so "0" and "false" are true.
        return !text->empty();
    }
    const double number = numberOf(value);
    return number != 0 && !std::isnan(number);
}

}  // namespace whisk::script
