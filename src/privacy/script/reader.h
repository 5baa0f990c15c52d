// Cuts the text of a popup script into its pieces; docs/consent.md describes the language. Servers rely on
// the corners of these rules, so none of them may be tidied up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace whisk::script {

/// A parameter with its value, or an object with its body.
struct Entry {
    std::string name;
    std::string text;
};

/// Every name:'value' of a text.
std::vector<Entry> parsePrm(std::string_view text);
/// Every name:{ body } at the outer level of a text. Quotes do not protect braces.
std::vector<Entry> parseObj(std::string_view text);

struct CommandList {
    std::vector<std::string_view> commands;
    /// Cutting ended at a "[" that is never closed.
    bool unclosed = false;
};

/// Each command keeps the character that ends it. Text after the last one is no command.
CommandList cutCommands(std::string_view list);

/// The inside of the first balanced group of brackets at or after `from`.
std::optional<std::string_view> subFromBrace(std::string_view text, char open, char close,
                                             std::size_t from = 0);
/// The word that ends before `position`.
std::string_view readLeft(std::string_view text, std::size_t position);
/// The first word from `position` on; the whole text when nothing follows.
std::string_view readRight(std::string_view text, std::size_t position);
/// What stands before the first "_".
std::optional<std::string_view> getPrefix(std::string_view name);
/// By its first character alone, and a sign does not count.
bool isNumber(std::string_view word);

}  // namespace whisk::script
