// What formulas compute with, and the functions that they can call.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace whisk {

/// A number or a text; a text that reads as a number serves as one.
class FormulaValue {
public:
    FormulaValue(double number = 0) : value_(number) {}
    FormulaValue(std::string text) : value_(std::move(text)) {}

    std::optional<double> tryNumber() const;
    double number() const;
    std::string text() const;
    bool truth() const;

private:
    std::variant<double, std::string> value_;
};

FormulaValue callFunction(std::string_view name, const std::vector<FormulaValue>& arguments);

}  // namespace whisk
