/*
 * Wraps a parsed document so that a failed parse, a missing member or a wrong type ends in an
 * absent value or a default instead of an exception. A value found inside shares ownership of the
 * whole document, so it can outlive the one it came from. Numbers, flags and numeric texts meet in
 * one optional double, from which the whole numbers are cut.
 */
#include "nimbrel/answers/loose_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace whisk {
namespace {

/// The library writes a document by recursion, so depth is stack.
constexpr int maxDepth = 64;

bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size() && depth <= maxDepth; ++at) {
        const char letter = text[at];
        if (letter == '"') {
            inString = !inString;
        } else if (inString) {
            // An escaped quote must not end the string, or brackets in the rest of it would count
            // as nesting.
            at += letter == '\\' ? 1 : 0;
        } else if (letter == '[' || letter == '{') {
            ++depth;
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return depth > maxDepth;
}

std::optional<double> numberOf(std::string_view text) {
    const bool hexadecimal = text.starts_with("0x");
    text.remove_prefix(hexadecimal ? 2 : 0);
    const char* const end = text.data() + text.size();
    double number = 0;
    const auto read = std::from_chars(text.data(), end, number,
                                      hexadecimal ? std::chars_format::hex : std::chars_format::general);
    // from_chars also accepts "inf" and "nan", and it stops without an error at the first stray
    // character, so "12px" is caught only by the end check.
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::int32_t wholePart(std::optional<double> number) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Casting a double beyond the 32-bit range is undefined, hence the clamp first: 3e9 gives
    // 2147483647, and -2.7 gives -2.
    return static_cast<std::int32_t>(std::clamp<double>(number.value_or(0), Limits::min(), Limits::max()));
}

}  // namespace

LooseJson LooseJson::parse(std::string_view text) {
    LooseJson parsed;
    if (!nestsTooDeep(text)) {
        // With exceptions off, the parser hands back a discarded value for bad text, which
        // present() counts as absent.
        parsed.value_ = std::make_shared<nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
    }
    return parsed;
}

bool LooseJson::present() const {
    return value_ && !value_->is_null() && !value_->is_discarded();
}

bool LooseJson::isObject() const {
    return value_ && value_->is_object();
}

bool LooseJson::isArray() const {
    return value_ && value_->is_array();
}

bool LooseJson::truthy() const {
    if (!present()) {
        return false;
    }
    // A text is true unless empty, even "0". A list or record has no number, and an empty optional
    // differs from 0.0, so these are true as well.
    return value_->is_string() ? !text().empty() : number() != 0.0;
}

LooseJson LooseJson::operator[](std::string_view key) const {
    if (!isObject()) {
        return {};
    }
    const auto member = value_->find(key);
    return member == value_->end() ? LooseJson() : inside(*member);
}

std::vector<LooseJson> LooseJson::items() const {
    std::vector<LooseJson> items;
    const std::size_t count = isArray() ? std::min(value_->size(), maxItems) : 0;
    for (std::size_t index = 0; index < count; ++index) {
        items.push_back(inside((*value_)[index]));
    }
    return items;
}

std::optional<double> LooseJson::number() const {
    if (!present()) {
        return std::nullopt;
    }
    if (value_->is_number()) {
        return value_->get<double>();
    }
    if (value_->is_boolean()) {
        return value_->get<bool>() ? 1 : 0;
    }
    return numberOf(text());
}

std::int32_t LooseJson::integer() const {
    return wholePart(number());
}

std::string LooseJson::text() const {
    if (!present() || value_->is_structured()) {
        return {};
    }
    return value_->is_string() ? value_->get<std::string>() : dump();
}

std::string LooseJson::dump() const {
    return present() ? value_->dump() : "null";
}

LooseJson LooseJson::inside(const nlohmann::json& part) const {
    LooseJson inner;
    // This aliasing pointer owns the document but points at `part`, which must therefore lie
    // inside that document.
    inner.value_ = {value_, &part};
    return inner;
}

std::int32_t integerOf(std::string_view text) {
    return wholePart(numberOf(text));
}

}  // namespace whisk
