/*
 * Draws a text field on a stage and checks it from two sides: the measurements it reports, and the
 * pixels a snapshot of the stage shows. The fixture sets the size to 40 before each test, and a
 * line of that size is expected to be 50 high. Offsets into the text count bytes of UTF-8, not
 * letters. The Html tests at the end need no stage: they compare the plain text and the format
 * ranges that parseHtml returns.
 */
#include "runtime/text/text_field.h"

#include <gmock/gmock.h>

#include "runtime/stage.h"
#include "runtime/text/html.h"
#include "support/fake_files.h"

namespace whisk {
namespace {

constexpr Colour red{1, 0, 0};

class TextFieldTest : public testing::Test {
protected:
    // A format without a range covers the whole text, including text that is set later.
    TextFieldTest() { field.setFormat({.size = 40}); }

    /// The box around the pixels of exactly this colour.
    Rect drawnIn(std::uint32_t pixel, int scale = 1) {
        // The result is in pixels of the snapshot, so at scale 2 its numbers are twice those of
        // the stage. Blended edge pixels have another value and are left out; the box stays empty
        // if nothing matches.
        const Image image = stage->snapshot(1280 * scale, 768 * scale);
        Rect box;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.at(x, y) == pixel) {
                    box = box.united(PixelRect{x, y, 1, 1}.toRect());
                }
            }
        }
        return box;
    }

    // Must stand before the field, which is created on this stage.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(testAssets(), 1);
    TextField& field = stage->add<TextField>(Rect{100, 50, 400, 200});
};

TEST_F(TextFieldTest, MeasuresInProportionToItsSizeAndWrapsOnlyWhenAsked) {
    field.setText("whisk the eggs and the sugar together");
    const double width = field.textWidth();
    // The text is wider than the area's 400, yet stays on one line until wrapping is switched on.
    EXPECT_GT(width, 400);
    EXPECT_EQ(field.lineCount(), 1);

    field.setFormat({.size = 20});
    EXPECT_NEAR(field.textWidth(), width / 2, 0.01);

    field.setFormat({.size = 40});
    field.setWordWrap(true);
    EXPECT_EQ(field.lineCount(), 2);
    EXPECT_LE(field.textWidth(), 400);
    EXPECT_NEAR(field.textHeight(), 100, 0.5);
}

TEST_F(TextFieldTest, DrawsAStretchWhereItsCharacterBoxIs) {
    field.setText("éa H\nb");
    for (const Align align : {Align::left, Align::centre, Align::right}) {
        field.setFormat({.align = align});
        // The é takes two bytes, so a is at 2, the blank at 3 and H at 4: the range from 4 to 5
        // colours just the H.
        field.setFormat({.colour = red}, 4, 5);
        const Rect box = field.characterBox(4).value();
        const Rect drawn = drawnIn(0xffff0000);
        ASSERT_FALSE(drawn.empty());
        // If the box swallows the drawn pixels sideways, their union is no wider than the box. The
        // height is not compared.
        EXPECT_EQ(drawn.united(box).width, box.width);
        EXPECT_NEAR(drawnIn(0xffff0000, 2).centre().x, 2 * box.centre().x, 2);
    }
    // The loop ended with right alignment, and H is the last on its line, so its box ends 2 short
    // of the area's edge at 100 + 400.
    EXPECT_NEAR(field.characterBox(4)->right(), 498, 0.5);
    EXPECT_FALSE(field.characterBox(field.text().size()));
}

TEST_F(TextFieldTest, AFormatForTheWholeTextOverridesOnlyWhatItSets) {
    field.setText("ab");
    // One letter of size 80 doubles the height of its line. The later format for the whole text
    // takes that size back but names no colour, so the red stays.
    field.setFormat({.size = 80, .colour = red}, 1, 2);
    EXPECT_NEAR(field.textHeight(), 100, 0.5);
    field.setFormat({.size = 40});
    EXPECT_NEAR(field.textHeight(), 50, 0.5);
    EXPECT_FALSE(drawnIn(0xffff0000).empty());
}

TEST_F(TextFieldTest, ShapesOtherScriptsOnLinesOfTheSameHeight) {
    for (const char* text : {"العربية", "हिन्दी", "ไทย", "中文", "にほん", "한국어", "русский"}) {
        field.setText(text);
        EXPECT_EQ(field.missingGlyphs(), 0) << text;
        EXPECT_NEAR(field.textHeight(), 50, 0.5) << text;
    }
    field.setText("العربية");
    // Each of these Arabic letters takes two bytes, so 0 and 2 are the first two; the first stands
    // further right.
    EXPECT_GT(field.characterBox(0)->x, field.characterBox(2)->x);
}

TEST_F(TextFieldTest, SurvivesWhatAServerMaySend) {
    // The explicit length keeps the zero byte, which would otherwise end the string.
    field.setText(std::string("a\xff\0b", 4));
    EXPECT_EQ(field.text(), "a\uFFFD\uFFFDb");
    // Each replacement character takes three bytes, so the range starts inside the first one and
    // ends far behind the text of 8 bytes.
    field.setFormat({.size = 1e12}, 2, 900);
    for (const double size : {-5.0, 0.0, 1e12}) {
        field.setFormat({.size = size});
        field.setArea({0, 0, 1e9, 1e9});
        stage->snapshot(128, 77);
    }
}

TEST_F(TextFieldTest, ALongTextShowsTheSamePixelsHoweverItWasScrolledThere) {
    std::string text;
    for (int line = 0; line < 200; ++line) {
        text += "line " + std::to_string(line) + "\n";
    }
    const auto pictureAfter = [&](std::initializer_list<double> stops) {
        field.setText("");
        field.setText(text);
        Image picture;
        // A snapshot at each stop makes the field draw there too; just the last picture is
        // returned.
        for (const double y : stops) {
            field.setY(y);
            picture = stage->snapshot(1280, 768);
        }
        return picture;
    };
    field.setArea({0, 0, 400, 15000});
    field.setFormat({.colour = red});
    EXPECT_TRUE(pictureAfter({-7000}) == pictureAfter({0, -6900, -300, -7000}));
    // Shows that the equal pictures were not both blank. Both runs end at -7000, well inside 200
    // lines of 50.
    EXPECT_GT(drawnIn(0xffff0000).height, 700);
}

TEST(Html, LeavesTheWordsAndTheirBreaks) {
    // Blanks shrink to one, and several line breaks between blocks leave one empty line, but a
    // single break inside a paragraph stays. An unknown or unclosed tag loses no words.
    const std::pair<std::string, std::string> cases[] = {
        {"<head><title>t</title><style>a{}</style></head><body> a  &amp;\tb<script>x</script> ", "a & b"},
        {"<h1>a</h1>\n\n\n<p>b<br>c\r\nd</p><p></p>", "a\n\nb\nc\nd"},
        {"<ul><li>a<li>b</ul>c", "• a\n• b\n\nc"},
        {"<b>never <blink>closed", "never closed"},
        {"", ""},
    };
    for (const auto& [html, text] : cases) {
        EXPECT_EQ(parseHtml(html, 20, {}).text, text) << html;
    }
}

TEST(Html, InnerFormatsComeAfterOuterOnes) {
    // The ranges count in the text without tags, "a b c d": bold covers "b c" from 2 to 5, the
    // font c alone from 4 to 5. Applied in this order, the inner format has the last word.
    EXPECT_THAT(
        parseHtml("a <b>b <font color='#ff0000' size='9'>c</font></b> d", 20, {}).ranges,
        testing::ElementsAre(TextRange{2, 5, {.bold = true}}, TextRange{4, 5, {.size = 9, .colour = red}}));
}

}  // namespace
}  // namespace whisk
