/*
 * Follows a text from the stored choice of language to a fitted field. A localization object picks
 * its language when it is built, from the store or the system, writes each change back, and
 * refreshes the fields registered with it. Other tests cover the fitting of text by line breaks
 * and size, and the installed tables themselves, which need a text for each key and a glyph for
 * each character. Fake files and stores keep the state, so a second object on the same device sees
 * what the first one saved.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "runtime/text/text_field.h"
#include "services/localization/string_tables.h"
#include "services/localization/text_fit.h"
#include "support/fake_device.h"

namespace whisk {
namespace {

// The label must be in the table, because the result of the search is dereferenced directly.
const LocLanguage& entry(std::string_view iconLabel) {
    return *std::ranges::find(allLanguages(), iconLabel, &LocLanguage::iconLabel);
}

// Returns shared ownership, so a test can end a field's life by letting go of the pointer.
std::shared_ptr<TextField> makeField(double width, double height, double size) {
    return std::make_shared<TextField>(Rect{0, 0, width, height}, TextFormat{.size = size, .bold = false});
}

// Text keeps its middle when its size changes: a field 100 high at y 200 should always give 250.
double middleOfText(const TextField& field) {
    return field.y() + TextField::gutter + field.textHeight() / 2;
}

TEST(Localization, ChoosesTheStoredLanguageThenTheSystemsThenTheFirst) {
    struct Case {
        std::string stored;
        std::string storedFlag;
        std::string system;
        std::string chosen;
    };
    // A stored code beats the system's language, and an unknown code such as XX leads to the
    // default, not to the system's German. The stored flag means nothing without a code, and one
    // that does not match the code (AR with fr) is ignored. A system tag with a region, zh-TW,
    // still finds zh.
    const Case cases[] = {
        {.system = "pt", .chosen = "pt"},
        {.system = "zh-TW", .chosen = "zh"},
        {.system = "ar", .chosen = "ar"},
        {.system = "el", .chosen = "en_us"},
        {.system = "", .chosen = "en_us"},
        {.storedFlag = "es_ar", .system = "ar", .chosen = "ar"},
        {.stored = "EN", .system = "de", .chosen = "en_uk"},
        {.stored = "AR", .storedFlag = "fr", .chosen = "ar"},
        {.stored = "XX", .system = "de", .chosen = "en_us"},
    };
    for (const Case& c : cases) {
        FakeDevice fake;
        fake.system.facts.language = c.system;
        Store& store = fake.stores.open("localization");
        // The store has to be filled before the object is built, since its constructor makes the
        // choice.
        store.setText("loc", c.stored);
        store.setText("flag", c.storedFlag);
        EXPECT_EQ(LocalizationGAMETITLE(fake.device).language().iconLabel, c.chosen) << c.stored << c.system;
        // The choice is written back, so an unknown stored code is replaced as well.
        EXPECT_EQ(store.text("loc"), entry(c.chosen).code);
    }
}

TEST(Localization, EveryChoiceIsOnDiskAtOnceAndComesBackAsItself) {
    FakeDevice fake;
    LocalizationGAMETITLE loc(fake.device);
    for (const LocLanguage& language : allLanguages()) {
        loc.changeLang(language);
        // A separate store opened on the same files sees what has reached the disk, not what
        // another store merely holds in memory.
        Store onDisk(fake.files, "localization");
        EXPECT_EQ(onDisk.text("loc"), language.code);
        EXPECT_EQ(onDisk.text("flag"), language.iconLabel);
        EXPECT_EQ(LocalizationGAMETITLE(fake.device).language().iconLabel, language.iconLabel);
    }
}

TEST(Localization, SharedTablesFollowAChangeOnlyWhenTheyChooseAgain) {
    FakeDevice fake;
    LocalizationGAMETITLE loc(fake.device);
    const auto shared = SharedStringTables::init(fake.device);
    EXPECT_EQ(LocNIMBREL::instance().getTxt(IDS_TR_INSTALL), "Install");

    loc.changeLang(entry("de"));
    EXPECT_EQ(LocalizationGAMETITLE::instance().getTxt(IDS_TR_YES), "ja");
    // The change was made through another object, so this table keeps English until it is told to
    // choose again.
    EXPECT_EQ(LocNIMBREL::instance().getTxt(IDS_TR_INSTALL), "Install");
    LocNIMBREL::instance().loadCookiesOrUseOSlangOrSetDefault();
    EXPECT_EQ(LocNIMBREL::instance().getTxt(IDS_TR_INSTALL), "Installieren");
}

TEST(Localization, AFieldKeepsItsFirstKeySizeAndMiddleThroughChanges) {
    FakeDevice fake;
    LocalizationGAMETITLE loc(fake.device);
    const auto field = makeField(150, 100, 30);
    field->setY(200);
    loc.lcTxt(*field, IDS_TR_NEXT, 1, TextCase::caseUp);
    // The temporary field dies at the end of this statement, and the language changes below must
    // cope with its absence.
    loc.locText(*makeField(10, 10, 10), IDS_TR_NO);  // gone before the change
    // The number passed with the key is added to the field's own size: 30 + 1.
    EXPECT_EQ(field->format().size, 31);
    EXPECT_EQ(field->format().bold, true);

    loc.changeLang(entry("ms"));
    EXPECT_EQ(field->text(), "SETERUSNYA");
    // Ten capitals do not fit a width of 150 at size 31, so the text shrinks while its middle
    // stays at 200 + 100 / 2.
    EXPECT_LT(field->format().size, 25);
    EXPECT_DOUBLE_EQ(middleOfText(*field), 250);

    loc.changeLang(entry("sv"));
    // A field already bound to a key ignores a second one: it goes on showing the Swedish for
    // "next", not for "yes". The size climbs back to 29, so fitting does not start from the
    // shrunken size.
    loc.locText(*field, IDS_TR_YES);
    EXPECT_EQ(field->text(), "NÄSTA");
    EXPECT_EQ(field->format().size, 29);
    EXPECT_DOUBLE_EQ(middleOfText(*field), 250);
}

TEST(Localization, MarksAKeyWithoutTextAndLeavesAreasUntranslated) {
    FakeDevice fake;
    LocalizationGAMETITLE loc(fake.device);
    const auto missing = makeField(600, 60, 20);
    const auto area = makeField(600, 60, 20);
    // A key without text shows its own name between exclamation marks, and the requested lower
    // case applies to that as well.
    loc.lcTxt(*missing, IDS_TR_BONUS, 0, TextCase::caseLow);
    loc.writeInArea(*area, "Cake Party", {.size = 15, .toCenter = false});

    loc.changeLang(entry("fr"));
    EXPECT_EQ(missing->text(), "!!!ids_tr_bonus!!!");
    EXPECT_EQ(missing->format().size, 20);
    EXPECT_EQ(area->text(), "Cake Party");
    EXPECT_EQ(area->format().size, 14);
    // Without centring the field stays at its y, unlike the fields that keep their middle.
    EXPECT_EQ(area->y(), 0);
}

TEST(FitText, BreaksAtBlanksWithinTheLimitAndShrinksForALongWord) {
    const auto field = makeField(200, 300, 40);
    // Three lines are allowed and suffice at full size. With a limit of two, the last two words
    // share a line.
    fitText(*field, "stir the batter well", 3, 40);
    EXPECT_EQ(field->text(), "stir the\nbatter\nwell");
    EXPECT_EQ(field->format().size, 40);

    fitText(*field, "stir the batter well", 2, 40);
    EXPECT_EQ(field->text(), "stir the\nbatter well");

    fitText(*field, "a Schokoladenkuchen", 5, 40);
    EXPECT_EQ(field->text(), "a\nSchokoladenkuchen");
    // The long word cannot be broken, so the size drops until it fits the field of 200. The lower
    // bound makes sure it drops no further than needed.
    EXPECT_THAT(field->textWidth(), testing::AllOf(testing::Le(195), testing::Gt(180)));

    const double plainSize = *field->format().size;
    // Squeezing the field horizontally must lead to a smaller size for the same text.
    field->setScale({0.8, 1});
    fitText(*field, "a Schokoladenkuchen", 5, 40);
    EXPECT_LT(field->format().size, plainSize);

    // No size fits a field of 4 by 4; the call still has to end and leave the text in place.
    const auto tiny = makeField(4, 4, 40);
    fitText(*tiny, "never fits", 2, 40);
    EXPECT_EQ(tiny->text(), "never fits");
}

/// The keys of a document, each with its text.
std::map<std::string, std::string> textsOf(Files& files, std::string_view table,
                                           const LocLanguage& language) {
    std::istringstream lines(files
                                 .read(Folder::install, "strings/" + std::string(table) + "_" +
                                                            std::string(language.suffix) + ".txt")
                                 .value());
    std::map<std::string, std::string> texts;
    for (std::string line; std::getline(lines, line, '\r') && line.find('=') != std::string::npos;) {
        texts[line.substr(line.find('I'), line.find('=') - line.find('I'))] = line.substr(line.find('=') + 1);
    }
    return texts;
}

TEST(StringTables, EveryLanguageHasEveryTextAndAGlyphForEveryCharacter) {
    FakeFiles files;
    const auto field = makeField(100, 100, 20);
    for (const auto& [table, count] :
         {std::pair("LocalizationGAMETITLE", 25U), std::pair("LocNIMBREL", 3U)}) {
        // The first language serves as the reference for the keys that the others must have.
        const auto english = textsOf(files, table, allLanguages().front());
        ASSERT_EQ(english.size(), count);
        for (const LocLanguage& language : allLanguages()) {
            auto texts = textsOf(files, table, language);
            field->setLanguage(language.tag);
            for (const auto& [key, unused] : english) {
                // Indexing adds an empty text for a key that is absent, so a missing and an empty
                // translation fail alike.
                EXPECT_NE(texts[key], "") << language.suffix << ' ' << key;
                // Capitals are checked too, because fields may show a text in upper case and need
                // other glyphs for it.
                field->setText(texts[key] + applyCase(texts[key], TextCase::caseUp, language.tag));
                EXPECT_EQ(field->missingGlyphs(), 0) << field->text();
            }
        }
    }
}

}  // namespace
}  // namespace whisk
