// The languages of the game, which both string tables share.
#pragma once

#include <span>
#include <string_view>

namespace whisk {

struct LocLanguage {
    std::string_view suffix;     ///< ends the names of its documents
    std::string_view iconLabel;  ///< the frame of its flag; no two entries share one
    std::string_view code;       ///< stored as the choice, and matched with the system's language; not unique
    std::string_view tag;        ///< gives the rules of casing and the shapes of letters
    std::string_view ownName;
    int sizeCorrection = 0;  ///< added to the size of every fitted text
};

/// In the chooser's order. The first is the default, and its documents are the fallback.
std::span<const LocLanguage> allLanguages();

/// The entry for a stored code or a system language such as "pt_BR", of which the first two letters count.
/// Of two entries with that code, the one with `iconLabel` wins, else the later one.
const LocLanguage& matchLanguage(std::string_view code, std::string_view iconLabel = {});

}  // namespace whisk
