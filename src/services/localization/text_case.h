// The ways in which a text is cased before it is shown.
#pragma once

#include <string>
#include <string_view>

namespace whisk {

enum class TextCase {
    caseNo,          ///< as it stands
    caseUp,          ///< all capitals
    caseLow,         ///< all small letters
    caseUpFirst,     ///< the first word starts with a capital
    caseUpFirstAll,  ///< every word after a blank does too
};

/// `language` is a tag such as "tr".
std::string applyCase(std::string_view text, TextCase mode, std::string_view language);

}  // namespace whisk
