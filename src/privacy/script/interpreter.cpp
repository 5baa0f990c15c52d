/*
 * Runs the popup scripts. `parseCmdList` cuts a list into commands and calls itself until a single
 * command is left, which `parseCmd` treats as an assignment or as a condition with a block.
 * `doResult` splits an assignment and tries the built-in words first, then an element's property,
 * then a variable. Elements and variables are reached through `world_`. A guard counts depth and
 * commands across the whole recursion, and a script that breaks the limits or the brackets ends in
 * a `Failure`.
 */
#include "privacy/script/interpreter.h"

#include <array>

#include "privacy/script/members.h"
#include "privacy/script/reader.h"
#include "runtime/log.h"

namespace whisk::script {

namespace {

constexpr int deepestNesting = 100;
constexpr int allowance = 10000;  // commands

constexpr std::string_view textMark = "str_";
constexpr std::string_view commandMark = "cmd_";

/// In a comparison, no value is the text "null", which is no number.
double rank(const Value& value) {
    return numberOf(isSet(value) ? value : Value(textOf(value)));
}

struct Operator {
    std::string_view sign;
    bool (*compare)(const Value& left, const Value& right);
};

/// In the order in which they are looked for.
constexpr std::array<Operator, 6> operators{{
    {"==", [](const Value& left, const Value& right) { return textOf(left) == textOf(right); }},
    {"!=", [](const Value& left, const Value& right) { return textOf(left) != textOf(right); }},
    {">=", [](const Value& left, const Value& right) { return rank(left) >= rank(right); }},
    {"<=", [](const Value& left, const Value& right) { return rank(left) <= rank(right); }},
    {">", [](const Value& left, const Value& right) { return rank(left) > rank(right); }},
    {"<", [](const Value& left, const Value& right) { return rank(left) < rank(right); }},
}};

/// What a word names: a path on an element or, without the element, a variable.
struct Reference {
    std::shared_ptr<Node> element;
    std::string_view path;
};

// "a.b.c" splits at its first dot into the element "a" and the path "b.c". The path is a view into
// `word`, so the result must not outlive it.
Reference referenceOf(const World& world, std::string_view word) {
    const auto dot = word.find('.');
    if (dot == std::string_view::npos) {
        return {.path = word};
    }
    return {.element = world.element(word.substr(0, dot)), .path = word.substr(dot + 1)};
}

}  // namespace

Interpreter::Guard::Guard(Interpreter& interpreter, int cost) : interpreter_(interpreter) {
    // Depth 0 means an outermost call, so each script run from outside starts with a fresh
    // allowance.
    if (interpreter.depth_ == 0) {
        interpreter.spent_ = 0;
    }
    if (interpreter.depth_ >= deepestNesting || interpreter.spent_ + cost > allowance) {
        throw Failure("the script nests too deeply or runs in a circle");
    }
    interpreter.spent_ += cost;
    // Counted after the check, because a constructor that throws gets no destructor call to take
    // the count back.
    ++interpreter.depth_;
}

void Interpreter::parseCmdList(std::string_view list) {
    const Guard guard(*this, 1);
    const CommandList cut = cutCommands(list);
    // This ends the recursion. A list of three plain commands costs 4: one for the list and one
    // for each command.
    if (cut.commands.size() == 1 && !cut.unclosed) {
        parseCmd(list);
        return;
    }
    for (const auto command : cut.commands) {
        parseCmdList(command);
    }
    // The commands that could be cut out have already run by the time this fails.
    if (cut.unclosed) {
        throw Failure("a [ is never closed");
    }
}

void Interpreter::parseCmd(std::string_view command) {
    const auto block = subFromBrace(command, '[', ']');
    if (!block) {
        doResult(command);
    } else if (command.find("if") == std::string_view::npos) {
        doResult(*block);
    } else if (checkCondition(subFromBrace(command, '(', ')').value_or(""))) {
        parseCmdList(*block);
    }
}

void Interpreter::doResult(std::string_view assignment) {
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    const auto left = readLeft(assignment, equals);
    const auto right = readRight(assignment, equals + 1);
    // These words come before any lookup, so a script cannot assign to a variable called "save",
    // "goto", "tr" or "btnMainConsent".
    if (try2FindStaticCommand(left, right)) {
        return;
    }
    const auto [element, path] = referenceOf(world_, left);
    if (element) {
        setNestedObj(*element, path, toValue(right));
    } else {
        world_.setVal(path, toValue(right));
    }
}

bool Interpreter::try2FindStaticCommand(std::string_view left, std::string_view right) {
    if (left == "save") {
        world_.save();
    } else if (left == "goto") {
        world_.gotoPopup(right);
    } else if (left == "tr") {
        log::debug("\t{} = {}", right, textOf(toValue(right)));
    } else if (left == "btnMainConsent") {
        // The right side is converted as it stands; a variable's name is not looked up here.
        world_.scaleConsentButton(numberOf(std::string(right)));
    } else {
        return false;
    }
    return true;
}

bool Interpreter::checkCondition(std::string_view condition) const {
    for (const auto& [sign, compare] : operators) {
        // The table's order decides, not the place in the text. ">=" has to be tried before ">",
        // or "x>=3" would be cut after the ">" and leave "=3" on the right. An ordering against a
        // value that is no number is false both ways: with x unset, "x>0" and "x<=0" both fail.
        const auto at = condition.find(sign);
        if (at != std::string_view::npos) {
            return compare(toValue(readLeft(condition, at)), toValue(readRight(condition, at + sign.size())));
        }
    }
    return false;
}

Value Interpreter::toValue(std::string_view word) const {
    if (word == "true" || word == "false") {
        return word == "true";
    }
    if (isNumber(word)) {
        return numberOf(std::string(word));
    }
    // The marks force a text where the bare word would mean something else: "str_12" is the text
    // "12" and not a number, and "cmd_a" becomes "a;". Whatever is left after these tests is
    // looked up as an element's property or a variable.
    if (word.starts_with(textMark)) {
        return std::string(word.substr(textMark.size()));
    }
    if (word.starts_with(commandMark)) {
        return std::string(word.substr(commandMark.size())) + ";";
    }
    const auto [element, path] = referenceOf(world_, word);
    return element ? getNestedObj(*element, path) : world_.getVal(path);
}

}  // namespace whisk::script
