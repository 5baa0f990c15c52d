// What the player can read on the screen.
#pragma once

#include <string>
#include <vector>

namespace whisk {

class Node;
class TextField;

/// The fields with words in them, in `node` and all inside it that is not hidden.
std::vector<const TextField*> shownTexts(const Node& node);

/// A line for each shown text that lacks a translation or a glyph, overflows its box, or is smaller than
/// `smallest`.
std::vector<std::string> unreadableTexts(const Node& node, double smallest = 14);

}  // namespace whisk
