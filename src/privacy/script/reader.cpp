/*
 * Cuts script text by plain character search, with no tokens and no escapes. The two entry parsers
 * share `entriesOf`, differ only in how they find the closing mark, and copy what they find. The
 * other cutting functions hand out views into the caller's text, which must outlive them.
 */
#include "privacy/script/reader.h"

#include <algorithm>

namespace whisk::script {

namespace {

constexpr auto nowhere = std::string_view::npos;
// A line break is in none of these: it belongs to the word that it touches.
constexpr std::string_view blanks = " \t";
constexpr std::string_view wordEnds = " \t;";
constexpr std::string_view nameSeparators = " \t,";

/// The name that belongs to the quote or brace at `opening`.
std::string nameBefore(std::string_view text, std::size_t opening) {
    // The nearest colon to the left counts, however far away, so in "a:'1' '2'" both values are
    // named a. In "x:y:'1'" the name is x, as it ends at the first colon after the separator.
    const auto colon = text.rfind(':', opening);
    if (colon == nowhere) {
        return {};
    }
    const auto separator = text.find_last_of(nameSeparators, colon);
    const auto start = separator == nowhere ? 0 : separator + 1;
    return std::string(text.substr(start, text.find(':', start) - start));
}

/// Where the bracket stands that closes the one at `opening`.
std::size_t closingOf(std::string_view text, std::size_t opening, char close) {
    int depth = 0;
    // An `opening` of npos skips the loop and yields npos, which `subFromBrace` relies on.
    for (auto at = opening; at < text.size(); ++at) {
        if (text[at] == text[opening]) {
            ++depth;
        } else if (text[at] == close && --depth == 0) {
            return at;
        }
    }
    return nowhere;
}

template <class FindClosing>
std::vector<Entry> entriesOf(std::string_view text, char open, FindClosing findClosing) {
    std::vector<Entry> entries;
    for (auto opening = text.find(open); opening != nowhere;) {
        const auto closing = findClosing(opening);
        if (closing == nowhere) {
            break;
        }
        entries.push_back({.name = nameBefore(text, opening),
                           .text = std::string(text.substr(opening + 1, closing - opening - 1))});
        opening = text.find(open, closing + 1);
    }
    return entries;
}

}  // namespace

std::vector<Entry> parsePrm(std::string_view text) {
    // One character both opens and closes here, so depth cannot be counted and the next quote is
    // the end.
    return entriesOf(text, '\'', [text](std::size_t opening) { return text.find('\'', opening + 1); });
}

std::vector<Entry> parseObj(std::string_view text) {
    return entriesOf(text, '{', [text](std::size_t opening) { return closingOf(text, opening, '}'); });
}

CommandList cutCommands(std::string_view list) {
    CommandList cut;
    std::size_t start = 0;
    // The first character of every command but the first is passed over untested.
    for (auto mark = list.find_first_of(";["); mark != nowhere; mark = list.find_first_of(";[", start + 1)) {
        auto last = mark;
        if (list[mark] == '[') {
            // A bracket group is taken whole, along with the one character behind it: "if[a;b];c;"
            // is cut into "if[a;b];" and "c;".
            const auto closing = closingOf(list, list.find('[', start), ']');
            if (closing == nowhere) {
                cut.unclosed = true;
                break;
            }
            last = closing + 1;
        }
        cut.commands.push_back(list.substr(start, last + 1 - start));
        // The next search begins one character further on, so "a;;b;" gives "a;" and ";b;".
        start = last + 1;
    }
    return cut;
}

std::optional<std::string_view> subFromBrace(std::string_view text, char open, char close, std::size_t from) {
    const auto opening = text.find(open, from);
    const auto closing = closingOf(text, opening, close);
    if (closing == nowhere) {
        return std::nullopt;
    }
    return text.substr(opening + 1, closing - opening - 1);
}

std::string_view readLeft(std::string_view text, std::size_t position) {
    text = text.substr(0, position);
    // Blanks before `position` are skipped but a ";" is not, so "a; =" read at the "=" gives an
    // empty word.
    const auto last = text.find_last_not_of(blanks);
    if (last == nowhere) {
        return {};
    }
    text = text.substr(0, last + 1);
    const auto before = text.find_last_of(wordEnds);
    return before == nowhere ? text : text.substr(before + 1);
}

std::string_view readRight(std::string_view text, std::size_t position) {
    const auto start = text.find_first_not_of(blanks, position);
    if (start == nowhere) {
        return text;
    }
    return text.substr(start, std::min(text.find_first_of(wordEnds, start), text.size()) - start);
}

std::optional<std::string_view> getPrefix(std::string_view name) {
    // "_a" has an empty prefix, which is not the same as having none.
    const auto underscore = name.find('_');
    if (underscore == nowhere) {
        return std::nullopt;
    }
    return name.substr(0, underscore);
}

bool isNumber(std::string_view word) {
    // True for "5x" and ".", false for "-5" and the empty word.
    return word.find_first_of("0123456789.") == 0;
}

}  // namespace whisk::script
