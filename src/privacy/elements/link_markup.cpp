/*
 * Splits a popup's text into the words to show and the range, format and commands of its link.
 * Attributes are found by plain search over the whole text, not by parsing the tag.
 */
#include "privacy/elements/link_markup.h"

namespace whisk {

namespace {

constexpr auto nowhere = std::string_view::npos;
constexpr std::string_view closingTag = "</a>";
constexpr std::size_t colourLength = 8;  // "0x" and six digits

/// What follows the first occurrence of `mark`.
std::optional<std::string_view> after(std::string_view text, std::string_view mark) {
    const auto at = text.find(mark);
    return at == nowhere ? std::nullopt : std::optional(text.substr(at + mark.size()));
}

TextFormat formatIn(std::string_view text) {
    TextFormat format{.underline = after(text, "underline=").value_or("").starts_with('1')};
    if (const auto colour = after(text, "color=")) {
        // The fixed length cuts off whatever follows, so "0xFF0000 underline=1" is read as
        // "0xFF0000".
        format.colour = textColourOf(std::string(colour->substr(0, colourLength)));
    }
    const auto size = after(text, "textSize=").value_or("");
    // Takes the leading digits and dots, "30" from "30 onPress"; without them the size stays
    // unset.
    if (const auto digits = size.substr(0, size.find_first_not_of("0123456789.")); !digits.empty()) {
        format.size = script::wholeOf(std::string(digits));
    }
    return format;
}

}  // namespace

std::optional<LinkMarkup> readLinkMarkup(std::string_view text) {
    const auto tagStart = text.find("<a");
    const auto tagEnd = text.find('>', tagStart);
    const auto closing = text.find(closingTag);
    // A missing opening tag is caught here too, since a search that starts at npos also gives
    // npos.
    if (tagEnd == nowhere || closing == nowhere || closing < tagEnd) {
        return std::nullopt;
    }
    const auto words = text.substr(tagEnd + 1, closing - tagEnd - 1);
    LinkMarkup link{.shown = std::string(text.substr(0, tagStart)),
                    .begin = tagStart,
                    .end = tagStart + words.size(),
                    .format = formatIn(text)};
    link.shown.append(words).append(text.substr(closing + closingTag.size()));
    // The first closing bracket ends the list; without one the link has no commands.
    if (const auto list = after(text, "onPress=["); list && list->find(']') != nowhere) {
        link.commands = list->substr(0, list->find(']'));
    }
    return link;
}

Colour textColourOf(const script::Value& value) {
    return Colour::rgb(static_cast<std::uint32_t>(script::wholeOf(value)));
}

}  // namespace whisk
