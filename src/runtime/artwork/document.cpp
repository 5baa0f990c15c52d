/*
 * Loads an XML file into a tree of elements that know their line and their document, and works out
 * the constants declared directly below its root. The text is held twice while loading: one copy
 * is parsed in place, the other serves to count lines for elements and errors. Elements hold the
 * address of their document, so a loaded document has to stay where it is.
 */
#include "runtime/artwork/document.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "runtime/artwork/expression.h"

namespace whisk {
namespace {

/// Turns offsets into a text, asked for in rising order, into line numbers.
class LineCounter {
public:
    explicit LineCounter(const std::string& text) : text_(text) {}

    int lineAt(std::ptrdiff_t offset) {
        offset = std::clamp(offset, counted_, std::ssize(text_));
        line_ += static_cast<int>(std::count(text_.begin() + counted_, text_.begin() + offset, '\n'));
        counted_ = offset;
        return line_;
    }

private:
    const std::string& text_;
    std::ptrdiff_t counted_ = 0;
    int line_ = 1;
};

Element convert(const pugi::xml_node& node, const Document& document, LineCounter& lines) {
    // The line is taken before the children are converted, which keeps the offsets rising as
    // LineCounter needs.
    Element element{.tag = node.name(),
                    .text = node.text().get(),
                    .document = &document,
                    .line = lines.lineAt(node.offset_debug())};
    element.attributes.reserve(static_cast<std::size_t>(std::ranges::distance(node.attributes())));
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(convert(child, document, lines));
        }
    }
    element.children.shrink_to_fit();
    return element;
}

}  // namespace

std::string_view Element::attribute(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, [](const auto& pair) { return pair.first; });
    // An absent attribute and an empty one look the same to the caller.
    return found != attributes.end() ? found->second : std::string_view();
}

std::string Element::place() const {
    return fmt::format("{}:{}", document->file().filename().string(), line);
}

Document::Document(const std::filesystem::path& file) : file_(file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw ArtworkError("cannot read " + file.string());
    }
    std::ostringstream buffer;
    buffer << stream.rdbuf();
    const std::string text = std::move(buffer).str();

    // Parsing rewrites the buffer, so lines are counted in the original.
    buffer_ = text;
    pugi::xml_document xml;
    LineCounter lines(text);
    if (const pugi::xml_parse_result result = xml.load_buffer_inplace(buffer_.data(), buffer_.size());
        !result) {
        throw ArtworkError(
            fmt::format("{}:{}: {}", file.string(), lines.lineAt(result.offset), result.description()));
    }
    root_ = convert(xml.document_element(), *this, lines);

    // Sees what constants_ holds at the moment of the call, so a let can use names set before it
    // but not after.
    const Lookup earlier = [this](std::string_view name) {
        const auto found = constants_.find(name);
        return found != constants_.end() ? &found->second : nullptr;
    };
    for (const Element& element : root_.children) {
        if (element.tag == "let") {
            for (const auto& attribute : element.attributes) {
                // A repeated name is worked out with its former value and then replaced.
                constants_[std::string(attribute.first)] =
                    element.blame([&] { return interpolate(attribute.second, earlier); });
            }
        }
    }
}

const Element* Document::find(std::string_view tag, std::string_view key, std::string_view name) const {
    // Looks only at the root's own children, and the first match counts.
    for (const Element& element : root_.children) {
        if (element.tag == tag && element.attribute(key) == name) {
            return &element;
        }
    }
    return nullptr;
}

std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder,
                                              std::string_view extension) {
    if (!std::filesystem::is_directory(folder)) {
        throw ArtworkError("cannot read " + folder.string());
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order; sorting gives the same files in the same order each
    // time.
    std::ranges::sort(files);
    return files;
}

}  // namespace whisk
