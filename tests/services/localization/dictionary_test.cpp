/*
 * Covers reading a string table into a dictionary, looking texts up with a reserve table behind
 * it, and changing letter case by language. Parsing replaces the whole previous table, and a
 * lookup tells a missing key (no value) from an empty text.
 */
#include "services/localization/dictionary.h"

#include <gtest/gtest.h>

#include "services/localization/text_case.h"

namespace whisk {
namespace {

TEST(LocalizationDictionary, ReadsKeyLinesAndSkipsTheRest) {
    struct Case {
        std::string document;
        std::string key;
        std::optional<std::string> text;
    };
    // A leading byte order mark is skipped, and a line may end in CR LF, in LF or with the
    // document. The first equals sign splits key from text, and a backslash in the text becomes a
    // line feed. A key of one letter, or a line starting with a blank or a slash, is ignored. Of
    // two equal keys the later wins.
    const Case cases[] = {
        {"\xEF\xBB\xBF"
         "AB=first\r\n",
         "AB", "first"},
        {"AB=bare feed é\nCD=x\n", "AB", "bare feed é"},
        {"AB=no end", "AB", "no end"},
        {"AB=c\r\n", "AB", "c"},
        {"A=é\r\n", "A", std::nullopt},
        {"AB=a=b\\c\\\r\n", "AB", "a=b\nc\n"},
        {"AB=one\r\nno sign\r\nAB=two\r\n", "AB", "two"},
        {" AB=comment\r\n", " AB", std::nullopt},
        {"/AB=comment\r\n", "/AB", std::nullopt},
        {"ABC=\r\n", "ABC", ""},
        {"CD=the earlier document is gone\r\n", "ABC", std::nullopt},
    };
    // Shared by the cases on purpose: the last one looks for ABC, which the case before it had
    // defined.
    LocalizationDictionary dictionary;
    for (const Case& c : cases) {
        dictionary.parseAndFillDic(c.document);
        EXPECT_EQ(dictionary.getTxt({c.key}), c.text) << c.document;
    }
}

TEST(LocalizationDictionary, FallsBackWhereATextIsMissingOrEmpty) {
    LocalizationDictionary dictionary;
    dictionary.parseAndFillDic("OWN=eigen\r\nEMPTY=\r\n");
    dictionary.setReserveDictionary("OWN=own\r\nEMPTY=empty\r\nMISSING=missing\r\n");
    EXPECT_EQ(dictionary.getTxt({"OWN"}), "eigen");
    // An empty text counts as missing once a reserve is set, so the reserve's text is used.
    EXPECT_EQ(dictionary.getTxt({"EMPTY"}), "empty");
    EXPECT_EQ(dictionary.getTxt({"MISSING"}), "missing");
    EXPECT_EQ(dictionary.getTxt({"NOWHERE"}), std::nullopt);
}

TEST(TextCase, GoesByCharacterAndByLanguage) {
    // Turkish pairs i with İ and ı with I, so the same word gives different capitals under tr and
    // it.
    EXPECT_EQ(applyCase("ileri", TextCase::caseUp, "tr"), "İLERİ");
    EXPECT_EQ(applyCase("ileri", TextCase::caseUp, "it"), "ILERI");
    EXPECT_EQ(applyCase("IŞIK", TextCase::caseLow, "tr"), "ışık");
    // Leading blanks are passed over to find the first letter, and the capital inside the last
    // word is left as it was.
    EXPECT_EQ(applyCase("  ещё одна иГра", TextCase::caseUpFirst, "ru"), "  Ещё одна иГра");
    EXPECT_EQ(applyCase("één  twee\ndrie v", TextCase::caseUpFirstAll, "nl"), "Één  Twee\ndrie V");
}

}  // namespace
}  // namespace whisk
