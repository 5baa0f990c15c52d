/*
 * Turns HTML into plain text plus format ranges. Gumbo parses the source into a tree, which
 * `Flattener` walks depth first, adding text to one string and a range for each element it enters.
 * Blanks and line breaks are only noted as pending, and are written when the next visible byte
 * arrives. The ranges are trimmed to fit once an element's children are done.
 */
#include "runtime/text/html.h"

#include <gumbo.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <span>

namespace whisk {
namespace {

/// The document may come from a server; what is nested deeper than this is left out.
constexpr int maxDepth = 100;
/// Line feeds in a row: one empty line at most.
constexpr int paragraphBreak = 2;

// A missing attribute reads like an empty one. The view points into Gumbo's tree and must not
// outlive it.
std::string_view attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* found = gumbo_get_attribute(&element.attributes, name);
    return found != nullptr ? found->value : "";
}

// Reads the leading digits and ignores what follows, so "12px" gives 12. Without a leading digit,
// as in "+2", or when the value doesn't fit 32 bits, there is no number.
std::optional<std::uint32_t> number(std::string_view digits, int base) {
    std::uint32_t value = 0;
    if (std::from_chars(digits.begin(), digits.end(), value, base).ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

TextFormat fontFormat(const GumboElement& font) {
    TextFormat format{.size = number(attribute(font, "size"), 10)};
    if (const std::string_view colour = attribute(font, "color"); colour.starts_with('#')) {
        if (const auto bits = number(colour.substr(1), 16)) {
            format.colour = Colour::rgb(*bits);
        }
    }
    return format;
}

/// How many line feeds part an element from what is around it.
int breaksAround(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_P:
        case GUMBO_TAG_H1:
        case GUMBO_TAG_H2:
        case GUMBO_TAG_H3:
        case GUMBO_TAG_H4:
        case GUMBO_TAG_UL:
        case GUMBO_TAG_OL:
            return paragraphBreak;
        case GUMBO_TAG_DIV:
        case GUMBO_TAG_LI:
        case GUMBO_TAG_TR:
            return 1;
        default:
            return 0;
    }
}

class Flattener {
public:
    Flattener(double baseSize, const TextFormat& linkFormat) : baseSize_(baseSize), linkFormat_(linkFormat) {}

    RichText flatten(const GumboNode& root) {
        visit(root, 0);
        // Elements without text or without a format of their own end up as empty ranges, which go
        // here.
        std::erase_if(result_.ranges, [](const TextRange& range) { return range.begin == range.end; });
        // The result is moved out, so a `Flattener` serves for one document.
        return std::move(result_);
    }

private:
    void visit(const GumboNode& node, int depth) {
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) {
            // Text is taken at any depth reached; the limit below stops the recursion at elements.
            append(node.v.text.text);
        } else if (node.type == GUMBO_NODE_ELEMENT && depth < maxDepth) {
            visitElement(node.v.element, depth);
        }
    }

    void visitElement(const GumboElement& element, int depth) {
        const GumboTag tag = element.tag;
        if (tag == GUMBO_TAG_HEAD || tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE) {
            return;
        }
        // The larger request wins instead of the sum: the end of one paragraph and the start of
        // the next ask for two line feeds each, and two are written.
        pendingBreaks_ = std::max(pendingBreaks_, breaksAround(tag));
        if (tag == GUMBO_TAG_BR) {
            append("\n");
        } else if (tag == GUMBO_TAG_LI) {
            // The bullet itself releases the pending breaks, so it starts the new line. Its blank
            // stays pending until the item's text comes.
            append("• ");
        }

        // The range goes in before those inside it, which so win over it.
        const std::size_t index = result_.ranges.size();
        // An index and not a reference is kept, because the children add ranges too and may move
        // the vector's storage.
        const TextFormat format = formatOf(element);
        result_.ranges.push_back({.begin = result_.text.size(), .format = format});
        for (void* child : std::span(element.children.data, element.children.length)) {
            visit(*static_cast<const GumboNode*>(child), depth + 1);
        }
        TextRange& range = result_.ranges[index];
        range.end = result_.text.size();
        // `begin` was noted before the pending breaks were written. After "a" it is 1, but a
        // paragraph "b" makes the text "a\n\nb", so the range moves to 3. If nothing visible
        // followed, the search fails and the minimum makes the range empty.
        range.begin = std::min(result_.text.find_first_not_of(" \n", range.begin), range.end);
        if (format == TextFormat{}) {
            range.begin = range.end;
        }
        pendingBreaks_ = std::max(pendingBreaks_, breaksAround(tag));
    }

    TextFormat formatOf(const GumboElement& element) const {
        switch (element.tag) {
            case GUMBO_TAG_A:
                return linkFormat_;
            case GUMBO_TAG_B:
            case GUMBO_TAG_STRONG:
            case GUMBO_TAG_H3:
            case GUMBO_TAG_H4:
                return {.bold = true};
            case GUMBO_TAG_H1:
                return {.size = baseSize_ * 1.5, .bold = true};
            case GUMBO_TAG_H2:
                return {.size = baseSize_ * 1.25, .bold = true};
            case GUMBO_TAG_I:
            case GUMBO_TAG_EM:
                return {.italic = true};
            case GUMBO_TAG_U:
                return {.underline = true};
            case GUMBO_TAG_FONT:
                return fontFormat(element);
            default:
                return {};
        }
    }

    /// Blanks and line feeds are held back until a letter follows, so that none trail or pile up.
    void append(std::string_view text) {
        // Going byte by byte is sound for UTF-8, where the bytes of a longer character never equal
        // a blank, tab or line feed.
        for (const char byte : text) {
            if (byte == '\n') {
                pendingBreaks_ = std::min(pendingBreaks_ + 1, paragraphBreak);
            } else if (byte == ' ' || byte == '\t') {
                pendingBlank_ = true;
            } else {
                appendPending();
                result_.text += byte;
            }
        }
    }

    void appendPending() {
        // Nothing is written before the first letter, so the text doesn't begin with blanks or
        // empty lines.
        if (!result_.text.empty()) {
            result_.text.append(std::size_t(pendingBreaks_), '\n');
            // A line break swallows the blanks around it: "a \n b" becomes "a\nb".
            if (pendingBlank_ && pendingBreaks_ == 0) {
                result_.text += ' ';
            }
        }
        pendingBreaks_ = 0;
        pendingBlank_ = false;
    }

    double baseSize_;
    // Refers to the caller's format, which must outlive the flattener.
    const TextFormat& linkFormat_;
    RichText result_;
    int pendingBreaks_ = 0;
    bool pendingBlank_ = false;
};

}  // namespace

RichText parseHtml(std::string_view html, double baseSize, const TextFormat& linkFormat) {
    GumboOptions options = kGumboDefaultOptions;
    // Parse errors aren't used here, so Gumbo needn't record any.
    options.max_errors = 0;
    // Gumbo must free the tree with the options it was made with. The deleter refers to `options`,
    // which is declared first and so outlives the document.
    const auto destroy = [&options](GumboOutput* output) { gumbo_destroy_output(&options, output); };
    const std::unique_ptr<GumboOutput, decltype(destroy)> document(
        gumbo_parse_with_options(&options, html.data(), html.size()), destroy);
    return Flattener(baseSize, linkFormat).flatten(*document->root);
}

}  // namespace whisk
