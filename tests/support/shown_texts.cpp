/*
 * Walks a node tree for the text fields on show, and describes each way in which one of them
 * cannot be read. `unreadableTexts` takes its fields from `shownTexts`, so hidden and empty fields
 * are not checked, and one field can give several lines.
 */
#include "support/shown_texts.h"

#include <fmt/core.h>

#include "runtime/text/text_field.h"

namespace whisk {

std::vector<const TextField*> shownTexts(const Node& node) {
    std::vector<const TextField*> fields;
    if (!node.visible()) {
        // Stopping here also leaves out the children of a hidden node that are visible themselves.
        return fields;
    }
    if (const auto* field = dynamic_cast<const TextField*>(&node);
        field != nullptr && !field->text().empty()) {
        fields.push_back(field);
    }
    for (const auto& child : node.children()) {
        const auto inside = shownTexts(*child);
        fields.insert(fields.end(), inside.begin(), inside.end());
    }
    return fields;
}

std::vector<std::string> unreadableTexts(const Node& node, double smallest) {
    std::vector<std::string> faults;
    for (const TextField* field : shownTexts(node)) {
        const auto check = [&](bool sound, std::string_view fault) {
            if (!sound) {
                faults.push_back(
                    fmt::format("'{}' (size {}) {}", field->text(), *field->format().size, fault));
            }
        };
        // Three exclamation marks at the start stand for a text that no table has.
        check(!field->text().starts_with("!!!"), "has no text in any table");
        check(field->missingGlyphs() == 0, "lacks a glyph");
        // A text that fills its box exactly still passes.
        check(field->textWidth() <= field->area().width, "is too wide");
        check(field->textHeight() <= field->area().height, "is too high");
        // The size is read without a check, so each shown field needs one in its format.
        check(*field->format().size >= smallest, "is too small");
    }
    return faults;
}

}  // namespace whisk
