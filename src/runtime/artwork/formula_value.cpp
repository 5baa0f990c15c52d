/*
 * Converts formula values between number and text, and looks up and runs the functions that
 * formulas call. Values change form only when asked, and numbers are rounded whenever they become
 * text. `callFunction` checks the argument count against a table before it calls the entry, so the
 * functions index their required arguments without checking again.
 */
#include "runtime/artwork/formula_value.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

#include "runtime/artwork/error.h"
#include "runtime/artwork/values.h"
#include "runtime/random.h"

namespace whisk {
namespace {

using Arguments = std::vector<FormulaValue>;

double radians(const FormulaValue& degrees) {
    return degrees.number() * std::numbers::pi / 180;
}

// The share is clamped to 0 to 1. A channel of 0.5 becomes 127.5, is rounded to 128 and written as
// 80, always with at least two digits.
FormulaValue mixColours(const Arguments& arguments) {
    const Colour colour = mix(readColour(arguments[0].text()), readColour(arguments[1].text()),
                              std::clamp(arguments[2].number(), 0.0, 1.0));
    return fmt::format("#{:02x}{:02x}{:02x}", std::lround(colour.red * 255), std::lround(colour.green * 255),
                       std::lround(colour.blue * 255));
}

/// Parted by blanks or by the argument at `separatorAt`.
std::vector<std::string_view> itemsOf(const std::string& list, const Arguments& arguments,
                                      std::size_t separatorAt) {
    // The items are views into `list`, so the caller must keep that text alive while using them.
    return arguments.size() > separatorAt ? splitList(list, arguments[separatorAt].text()) : splitList(list);
}

FormulaValue pick(const Arguments& arguments) {
    const std::string list = arguments[0].text();
    const auto items = itemsOf(list, arguments, 2);
    if (items.empty()) {
        throw ArtworkError("pick from an empty list");
    }
    const auto count = std::ssize(items);
    const auto index = std::lround(std::floor(arguments[1].number())) - 1;
    // Positions count from 1 and wrap round both ends. With three items, 4 gives index 3 and so
    // the first; 0 gives index -1, whose remainder is negative until the count is added, and so
    // the last.
    return std::string(items[static_cast<std::size_t>((index % count + count) % count)]);
}

struct Function {
    std::string_view name;
    std::size_t leastArguments;
    FormulaValue (*call)(const Arguments&);
};

// `lerp` goes past its ends, unlike `mix`: from 0 to 10 at 1.5 it gives 15. `min` and `max` take
// any number of arguments from one up and return the winning argument itself, so a text stays a
// text.
constexpr auto functions = std::to_array<Function>({
    {"sin", 1, [](const Arguments& a) -> FormulaValue { return std::sin(radians(a[0])); }},
    {"cos", 1, [](const Arguments& a) -> FormulaValue { return std::cos(radians(a[0])); }},
    {"sqrt", 1, [](const Arguments& a) -> FormulaValue { return std::sqrt(std::max(0.0, a[0].number())); }},
    {"abs", 1, [](const Arguments& a) -> FormulaValue { return std::abs(a[0].number()); }},
    {"floor", 1, [](const Arguments& a) -> FormulaValue { return std::floor(a[0].number()); }},
    {"round", 1, [](const Arguments& a) -> FormulaValue { return std::round(a[0].number()); }},
    {"min", 1, [](const Arguments& a) { return std::ranges::min(a, {}, &FormulaValue::number); }},
    {"max", 1, [](const Arguments& a) { return std::ranges::max(a, {}, &FormulaValue::number); }},
    {"lerp", 3,
     [](const Arguments& a) -> FormulaValue {
         return std::lerp(a[0].number(), a[1].number(), a[2].number());
     }},
    {"rand", 1,
     [](const Arguments& a) -> FormulaValue {
         return Random(std::bit_cast<std::uint64_t>(a[0].number())).next();
     }},
    {"mix", 3, mixColours},
    {"pick", 2, pick},
    {"count", 1,
     [](const Arguments& a) -> FormulaValue { return double(itemsOf(a[0].text(), a, 1).size()); }},
});

}  // namespace

// For callers that can go on with a text: the result is empty where `number` would hand the text
// to `readNumber`.
std::optional<double> FormulaValue::tryNumber() const {
    const auto* number = std::get_if<double>(&value_);
    return number != nullptr ? *number : asNumber(std::get<std::string>(value_));
}

double FormulaValue::number() const {
    const auto* number = std::get_if<double>(&value_);
    return number != nullptr ? *number : readNumber(std::get<std::string>(value_));
}

// Rounding stays with a value that is stored by name: a third becomes 0.3333, and three times that
// is 0.9999.
std::string FormulaValue::text() const {
    if (const auto* number = std::get_if<double>(&value_)) {
        // Four decimals are finer than any pixel; adding 0 turns a negative zero into a plain one.
        return fmt::format("{}", std::round(*number * 1e4) / 1e4 + 0.0);
    }
    return std::get<std::string>(value_);
}

// Goes through the rounded text, so 0.00004 counts as 0.
bool FormulaValue::truth() const {
    return readFlag(text());
}

FormulaValue callFunction(std::string_view name, const std::vector<FormulaValue>& arguments) {
    const auto* function = std::ranges::find(functions, name, &Function::name);
    if (function == functions.end()) {
        throw ArtworkError(fmt::format("there is no function '{}'", name));
    }
    // Only too few arguments are an error; functions with an optional separator look at the count
    // themselves.
    if (arguments.size() < function->leastArguments) {
        throw ArtworkError(fmt::format("'{}' needs {} arguments", name, function->leastArguments));
    }
    return function->call(arguments);
}

}  // namespace whisk
