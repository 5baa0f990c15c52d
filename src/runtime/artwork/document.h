// An artwork file in memory, each element knowing its line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/artwork/error.h"
#include "runtime/artwork/parameters.h"

namespace whisk {

class Document;

/// Its texts are views into its document.
struct Element {
    std::string_view tag;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;  ///< as written, in order
    std::string_view text;
    std::vector<Element> children;
    const Document* document = nullptr;
    int line = 0;

    /// Empty when the element has no such attribute.
    std::string_view attribute(std::string_view name) const;
    /// "file:line".
    std::string place() const;

    /// Runs `work`; an ArtworkError that it raises gets this element's place put in front.
    template <class Work>
    auto blame(Work work) const {
        try {
            return work();
        } catch (const ArtworkError& error) {
            throw ArtworkError(place() + ": " + error.what());
        }
    }
};

class Document {
public:
    /// A file that is missing or no XML is an ArtworkError.
    explicit Document(const std::filesystem::path& file);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const std::filesystem::path& file() const { return file_; }
    const Element& root() const { return root_; }
    /// The values of the <let> elements at the top of the file.
    const Parameters& constants() const { return constants_; }
    /// The element at the top of the file with that tag whose attribute `key` is `name`.
    const Element* find(std::string_view tag, std::string_view key, std::string_view name) const;

private:
    std::filesystem::path file_;
    std::string buffer_;
    Element root_;
    Parameters constants_;
};

/// The files with that extension in and below `folder`, in a fixed order.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder,
                                              std::string_view extension);

}  // namespace whisk
