// The values of the popup script and of the consent variables, and how one kind turns into another.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace whisk::script {

using NoValue = std::monostate;
/// Whole numbers are held as doubles too.
using Value = std::variant<NoValue, bool, double, std::string>;

/// A command or a parameter could not be carried out.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline bool isSet(const Value& value) {
    return !std::holds_alternative<NoValue>(value);
}

/// "null", "true", "false", a number in its shortest form, or the text itself.
std::string textOf(const Value& value);
/// Decimal, or hexadecimal after "0x", with blanks around it ignored. No value and the empty text are 0, any
/// other text is NaN.
double numberOf(const Value& value);
/// The number with its fraction cut, wrapped to 32 bits; 0 for NaN.
std::int32_t wholeOf(const Value& value);
/// False only for no value, false, 0, NaN and the empty text.
bool truthOf(const Value& value);

}  // namespace whisk::script
