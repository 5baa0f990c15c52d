/*
 * Holds the fixed table of languages and finds an entry in it by code. The order of the table
 * carries meaning: it is the order of the chooser's buttons, its first entry is the default, and
 * among entries with the same code the later one wins unless a flag label decides. Moving an entry
 * can therefore change which language a player gets.
 */
#include "services/localization/languages.h"

#include "runtime/text/unicode.h"

namespace whisk {
namespace {

// clang-format off
constexpr LocLanguage languages[] = {
    {.suffix = "EN", .iconLabel = "en_us", .code = "EN", .tag = "en", .ownName = "english"},
    {.suffix = "UK", .iconLabel = "en_uk", .code = "EN", .tag = "en", .ownName = "english"},
    {.suffix = "RU", .iconLabel = "ru", .code = "RU", .tag = "ru", .ownName = "русский"},
    {.suffix = "FR", .iconLabel = "fr", .code = "FR", .tag = "fr", .ownName = "français", .sizeCorrection = -1},
    {.suffix = "AR", .iconLabel = "es_ar", .code = "AR", .tag = "es", .ownName = "español"},
    {.suffix = "MX", .iconLabel = "es_mx", .code = "MX", .tag = "es", .ownName = "español"},
    {.suffix = "BR", .iconLabel = "br", .code = "BR", .tag = "pt", .ownName = "português"},
    {.suffix = "PT", .iconLabel = "pt", .code = "PT", .tag = "pt", .ownName = "português"},
    {.suffix = "NL", .iconLabel = "nl", .code = "NL", .tag = "nl", .ownName = "nederlands"},
    {.suffix = "ZH", .iconLabel = "zh", .code = "ZH", .tag = "zh", .ownName = "中文"},
    {.suffix = "DE", .iconLabel = "de", .code = "DE", .tag = "de", .ownName = "deutsch"},
    {.suffix = "ES", .iconLabel = "es", .code = "ES", .tag = "es", .ownName = "español"},
    {.suffix = "IT", .iconLabel = "it", .code = "IT", .tag = "it", .ownName = "italiano"},
    {.suffix = "JA", .iconLabel = "ja", .code = "JA", .tag = "ja", .ownName = "日本語"},
    {.suffix = "PL", .iconLabel = "pl", .code = "PL", .tag = "pl", .ownName = "język polski", .sizeCorrection = -1},
    {.suffix = "SV", .iconLabel = "sv", .code = "SV", .tag = "sv", .ownName = "svenska", .sizeCorrection = -2},
    {.suffix = "TR", .iconLabel = "tr", .code = "TR", .tag = "tr", .ownName = "türkçe"},
    {.suffix = "KO", .iconLabel = "ko", .code = "KO", .tag = "ko", .ownName = "한국어"},
    {.suffix = "ARA", .iconLabel = "ar", .code = "AR", .tag = "ar", .ownName = "العربية"},
    {.suffix = "MS", .iconLabel = "ms", .code = "MS", .tag = "ms", .ownName = "bahasa Melayu"},
    {.suffix = "TH", .iconLabel = "th", .code = "TH", .tag = "th", .ownName = "ไทย"},
    {.suffix = "DA", .iconLabel = "da", .code = "DA", .tag = "da", .ownName = "dansk"},
    {.suffix = "FI", .iconLabel = "fi", .code = "FI", .tag = "fi", .ownName = "suomi"},
    {.suffix = "HU", .iconLabel = "hu", .code = "HU", .tag = "hu", .ownName = "magyar"},
    {.suffix = "NB", .iconLabel = "nb", .code = "NB", .tag = "nb", .ownName = "norsk bokmål"},
    {.suffix = "HI", .iconLabel = "hi", .code = "HI", .tag = "hi", .ownName = "हिन्दी, हिंदी"},
    {.suffix = "CS", .iconLabel = "cs", .code = "CS", .tag = "cs", .ownName = "čeština"},
};
// clang-format on

}  // namespace

// The table is static, so references to its entries stay good for the whole run; Localization and
// the chooser's buttons keep such references.
std::span<const LocLanguage> allLanguages() {
    return languages;
}

// The search goes on after a match on the code alone, and stops early only when the label fits
// too. "ar" without a label passes the Argentinian entry and ends at Arabic; with "es_ar" it stops
// at the Argentinian one. An unknown or empty code leaves the first entry, US English. A label
// counts only among entries whose code matches.
const LocLanguage& matchLanguage(std::string_view code, std::string_view iconLabel) {
    // The casing rules are fixed to English, whatever language is in use: Turkish rules would turn
    // the "i" of "it" into a dotted capital, which matches no code.
    const std::string wanted = upperCase(code.substr(0, 2), "en");
    const LocLanguage* match = &languages[0];
    for (const LocLanguage& language : languages) {
        if (language.code == wanted) {
            match = &language;
            if (language.iconLabel == iconLabel) {
                break;
            }
        }
    }
    return *match;
}

}  // namespace whisk
