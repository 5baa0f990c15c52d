/*
 * Replaces the formulas in a text by their values, computing each while it is being read, without
 * building a tree. `interpolate` cuts out what stands between braces and gives it to a new
 * `Formula`, whose methods call each other from the loosest operator down to single operands. They
 * share the unread rest of the text, which only shrinks, and a switch that turns computing off
 * while a branch that does not count is read past.
 */
#include "runtime/artwork/expression.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <utility>

#include "runtime/artwork/error.h"
#include "runtime/artwork/formula_value.h"
#include "runtime/artwork/values.h"

namespace whisk {
namespace {

// The cast is needed because `isalnum` is undefined for negative values, which bytes beyond ASCII
// can have as plain `char`.
bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

FormulaValue flag(bool value) {
    return value ? 1.0 : 0.0;
}

/// Reads and computes in one pass, with one method for each level of precedence, the loosest first.
class Formula {
public:
    Formula(std::string_view text, const Lookup& lookup) : rest_(text), lookup_(lookup) {}

    // Anything left over is an error: `1 < 2 < 3` stops after the first comparison and fails at `<
    // 3`.
    FormulaValue evaluate() {
        FormulaValue value = choice();
        skipBlanks();
        if (!rest_.empty()) {
            throw ArtworkError(fmt::format("cannot read '{}'", rest_));
        }
        return value;
    }

private:
    using Level = FormulaValue (Formula::*)();

    // Both branches have to be read to find where the formula goes on, but only the chosen one is
    // computed. Since a branch is itself a choice, `a ? 1 : b ? 2 : 3` needs no brackets.
    FormulaValue choice() {
        FormulaValue condition = either();
        if (!accept("?")) {
            return condition;
        }
        const FormulaValue yes = readIf(condition.truth(), &Formula::choice);
        expect(":");
        const FormulaValue no = readIf(!condition.truth(), &Formula::choice);
        return condition.truth() ? yes : no;
    }

    // The result is the operand that decides, not a plain flag: `0 or 5` gives 5. Once a value is
    // true, the operands after it are read without being computed.
    FormulaValue either() {
        FormulaValue value = both();
        while (accept("or")) {
            const FormulaValue other = readIf(!value.truth(), &Formula::both);
            value = value.truth() ? value : other;
        }
        return value;
    }

    FormulaValue both() {
        FormulaValue value = negation();
        while (accept("and")) {
            const FormulaValue other = readIf(value.truth(), &Formula::negation);
            value = value.truth() ? other : value;
        }
        return value;
    }

    // Looser than comparisons, so `not a == b` denies the whole comparison.
    FormulaValue negation() { return accept("not") ? flag(!negation().truth()) : comparison(); }

    FormulaValue comparison() {
        FormulaValue left = sum();
        if (accept("==")) {
            return flag(equal(left, sum()));
        }
        if (accept("!=")) {
            return flag(!equal(left, sum()));
        }
        // The longer operators must be tried before `<` and `>`, which would otherwise take the
        // first character and leave the `=` behind.
        if (accept("<=")) {
            return flag(number(left) <= number(sum()));
        }
        if (accept(">=")) {
            return flag(number(left) >= number(sum()));
        }
        if (accept("<")) {
            return flag(number(left) < number(sum()));
        }
        return accept(">") ? flag(number(left) > number(sum())) : left;
    }

    // The loop groups from the left, so `7 - 2 - 1` is 4.
    FormulaValue sum() {
        FormulaValue value = product();
        for (;;) {
            if (accept("+")) {
                value = plus(value, product());
            } else if (accept("-")) {
                value = number(value) - number(product());
            } else {
                return value;
            }
        }
    }

    FormulaValue product() {
        FormulaValue value = operand();
        for (;;) {
            if (accept("*")) {
                value = number(value) * number(operand());
            } else if (accept("/")) {
                value = number(value) / number(operand());
            } else if (accept("%")) {
                // `fmod` keeps the sign of the left side: `-7 % 3` is -1.
                value = std::fmod(number(value), number(operand()));
            } else {
                return value;
            }
        }
    }

    FormulaValue operand() {
        if (accept("-")) {
            return -number(operand());
        }
        if (accept("(")) {
            FormulaValue value = choice();
            expect(")");
            return value;
        }
        if (accept("'")) {
            // There is no escape, so a quoted text cannot contain a single quote. Blanks inside it
            // are kept.
            std::string text(take([](char c) { return c != '\''; }));
            expect("'");
            return text;
        }
        // The failed calls of `accept` above have already dropped any blanks in front of the word.
        const std::string_view word = take([](char c) { return isWordCharacter(c) || c == '.' || c == '#'; });
        if (word.empty()) {
            throw ArtworkError(fmt::format("a value is missing before '{}'", rest_));
        }
        if (const auto literal = asNumber(word)) {
            return *literal;
        }
        if (word.starts_with('#') || word == "true" || word == "false") {
            return std::string(word);
        }
        return accept("(") ? call(word) : variable(word);
    }

    // At least one argument is required, as `choice` fails on an immediate `)`. While reading past
    // a branch, arguments are still parsed but the function is not called.
    FormulaValue call(std::string_view name) {
        std::vector<FormulaValue> arguments{choice()};
        while (accept(",")) {
            arguments.push_back(choice());
        }
        expect(")");
        return computing_ ? callFunction(name, arguments) : FormulaValue();
    }

    FormulaValue variable(std::string_view name) const {
        if (!computing_) {
            return {};
        }
        if (const std::string* value = lookup_(name)) {
            return *value;
        }
        throw ArtworkError(fmt::format("there is no parameter '{}'", name));
    }

    /// The branch that is not taken is only read, so it may name what does not exist.
    FormulaValue readIf(bool taken, Level level) {
        // Combined with the old state, so a branch inside one that is read past cannot switch
        // computing on again.
        const bool before = std::exchange(computing_, computing_ && taken);
        FormulaValue value = (this->*level)();
        computing_ = before;
        return value;
    }

    // Yields 0 while reading past a branch, where a text that is no number must not raise an
    // error.
    double number(const FormulaValue& value) const { return computing_ ? value.number() : 0; }

    // Compares as numbers only if both sides read as such, otherwise letter by letter.
    static bool equal(const FormulaValue& a, const FormulaValue& b) {
        return a.tryNumber() && b.tryNumber() ? a.number() == b.number() : a.text() == b.text();
    }

    // `'2' + '3'` is 5, but `'a' + 1` joins the texts to a1.
    static FormulaValue plus(const FormulaValue& a, const FormulaValue& b) {
        if (a.tryNumber() && b.tryNumber()) {
            return a.number() + b.number();
        }
        return a.text() + b.text();
    }

    template <class Test>
    std::string_view take(Test belongs) {
        std::size_t length = 0;
        while (length < rest_.size() && belongs(rest_[length])) {
            ++length;
        }
        // `exchange` hands back the old rest, from which the taken part is then cut.
        return std::exchange(rest_, rest_.substr(length)).substr(0, length);
    }

    void skipBlanks() {
        take([](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    }

    // Even a failed call may drop leading blanks. A token that is a word must end where the word
    // in the text ends, so `or` is not found at the start of `orange`.
    bool accept(std::string_view token) {
        // Nearly every call ends here: each operand is asked for a dozen operators.
        if (rest_.empty() || (rest_.front() != token.front() && rest_.front() > ' ')) {
            return false;
        }
        skipBlanks();
        const bool wordGoesOn = isWordCharacter(token.back()) && rest_.size() > token.size() &&
                                isWordCharacter(rest_[token.size()]);
        if (!rest_.starts_with(token) || wordGoesOn) {
            return false;
        }
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) {
            throw ArtworkError(fmt::format("'{}' is missing before '{}'", token, rest_));
        }
    }

    std::string_view rest_;
    const Lookup& lookup_;
    bool computing_ = true;
};

}  // namespace

std::string interpolate(std::string_view text, const Lookup& lookup) {
    std::string result;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first closing brace ends the formula, even inside quotes.
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw ArtworkError(fmt::format("'}}' is missing in '{}'", text));
        }
        result += text.substr(0, open);
        // The value goes straight into the result and is not searched for braces again.
        result += Formula(text.substr(open + 1, close - open - 1), lookup).evaluate().text();
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace whisk
