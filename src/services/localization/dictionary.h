// The texts of one string-table document, with a second document to fall back on. A document is UTF-8 with
// one KEY=text line for each text; a backslash in a text is a line break, and a line that starts with "/"
// or a blank is a comment.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/localization/text_keys.h"

namespace whisk {

class LocalizationDictionary {
public:
    /// Replaces all texts by those of `document`.
    void parseAndFillDic(std::string_view document);
    /// The document that answers where this one has no text, or an empty one.
    void setReserveDictionary(std::string_view document);

    /// None when neither document has the key.
    std::optional<std::string> getTxt(TextKey key) const;

private:
    void parseLine(std::string_view line, int number);

    std::unique_ptr<LocalizationDictionary> reserveDictionary_;
    std::map<std::string, std::string, std::less<>> dic_;
};

}  // namespace whisk
