/*
 * Cuts a document into lines, stores each usable one in a map, and answers look-ups from it before
 * turning to the reserve. Loading a new document leaves the reserve as it is. Of two lines with
 * the same key, the later one wins.
 */
#include "services/localization/dictionary.h"

#include <algorithm>

#include "runtime/log.h"

namespace whisk {
namespace {

constexpr std::string_view errMsg = "[!!!LOCALISATION ERROR!!!] ";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// In characters, without the line's end: a two-letter key, the sign and a one-letter text.
constexpr int shortestLine = 4;

// UTF-8 continuation bytes have the form 10xxxxxx; counting the others counts characters, so
// "OK=é" has 4 although it takes 5 bytes.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

}  // namespace

void LocalizationDictionary::parseAndFillDic(std::string_view document) {
    dic_.clear();
    if (document.starts_with(byteOrderMark)) {
        document.remove_prefix(byteOrderMark.size());
    }
    for (int number = 1; !document.empty(); ++number) {
        const std::string_view line = document.substr(0, document.find('\n'));
        // The last line may lack its line feed; the minimum keeps the cut within the document.
        document.remove_prefix(std::min(line.size() + 1, document.size()));
        parseLine(line, number);
    }
}

void LocalizationDictionary::parseLine(std::string_view line, int number) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    // The length is tested first, so line[0] exists. "AB=" has 3 characters and is skipped, while
    // "ABC=" is stored with an empty text.
    if (std::ranges::count_if(line, startsCharacter) < shortestLine || line[0] == '/' || line[0] == ' ') {
        return;
    }
    // The first sign splits the line, so a text may itself contain "=".
    const std::size_t sign = line.find('=');
    if (sign == std::string_view::npos) {
        log::debug("{}sign '=' not exist in line:{}", errMsg, number);
        return;
    }
    std::string text(line.substr(sign + 1));
    std::ranges::replace(text, '\\', '\n');
    dic_[std::string(line.substr(0, sign))] = std::move(text);
}

void LocalizationDictionary::setReserveDictionary(std::string_view document) {
    reserveDictionary_ = std::make_unique<LocalizationDictionary>();
    reserveDictionary_->parseAndFillDic(document);
}

// An empty text counts as absent while there is a reserve to ask. The reserve has none of its own,
// so the search ends after two documents.
std::optional<std::string> LocalizationDictionary::getTxt(TextKey key) const {
    const auto found = dic_.find(key.name);
    if (found != dic_.end() && !found->second.empty()) {
        return found->second;
    }
    log::debug("{}::getTxt text is absent: {}", errMsg, key.name);
    if (reserveDictionary_) {
        return reserveDictionary_->getTxt(key);
    }
    return found != dic_.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace whisk
