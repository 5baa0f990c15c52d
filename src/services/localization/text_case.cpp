/*
 * Changes the case of a text by a language's rules, either as a whole or at word starts, stepping
 * by whole characters so that none is cut in two.
 */
#include "services/localization/text_case.h"

#include "runtime/text/unicode.h"

namespace whisk {
namespace {

std::string capitalise(std::string_view text, bool everyWord, std::string_view language) {
    std::string result;
    bool wordStarts = true;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::string_view character = text.substr(begin, characterEnd(text, begin) - begin);
        result += wordStarts ? upperCase(character, language) : character;
        // Leading blanks still leave the first word to come; later ones open a word only with
        // `everyWord`. So " ab cd" gives " Ab cd" or " Ab Cd".
        wordStarts = character == " " && (wordStarts || everyWord);
        begin += character.size();
    }
    return result;
}

}  // namespace

std::string applyCase(std::string_view text, TextCase mode, std::string_view language) {
    switch (mode) {
        case TextCase::caseUp:
            return upperCase(text, language);
        case TextCase::caseLow:
            return lowerCase(text, language);
        case TextCase::caseUpFirst:
        case TextCase::caseUpFirstAll:
            return capitalise(text, mode == TextCase::caseUpFirstAll, language);
        case TextCase::caseNo:
            break;
    }
    return std::string(text);
}

}  // namespace whisk
