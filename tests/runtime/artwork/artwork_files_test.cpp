/*
 * Feeds small pieces of artwork source through the loader and compares the values, nodes, pixels
 * or error messages that come out. Formulas are tried directly through a lookup; the other tests
 * give ScratchArtwork clip XML first and sheet SVG second, then put clips or pictures on its
 * stage. Names in the sheet are reached under "test/". The last two tests drive the stage by hand,
 * drawing into a window they own, to watch what is repainted, bound and kept in memory.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "runtime/artwork/expression.h"
#include "runtime/scratch_artwork.h"

namespace whisk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Formula, GivesTheseValues) {
    const std::string three = "3";
    // A null pointer means that there is no such parameter. Values are text even when they are
    // numbers, so the formula has to convert them.
    const Lookup lookup = [&](std::string_view name) { return name == "n" ? &three : nullptr; };
    // Subtraction and division go from the left: 10 - 3 - 2 is 5. The branch not taken names a
    // missing parameter and must not be evaluated. Comparing 3 with '3.0' goes by number and gives
    // 1. Picking counts from 1 and wraps, so the third of 'a b' is 'a'. Cosine takes degrees.
    const std::pair<const char*, const char*> cases[] = {
        {"a{1 + n * 2}b{-n}", "a7b-3"},
        {"{10 - n - 2} {12 / n / 2} {7 % n} {1 / n}", "5 2 1 0.3333"},
        {"{n > 2 and not (n == 4) ? 'yes' : missing}", "yes"},
        {"{n < 2 ? missing * 2 : n == '3.0'}", "1"},
        {"{pick('a b', n)}{pick('x,y', 2, ',')}{count('a b c')}", "ay3"},
        {"{mix(#000, '#ffffff', .5)} {cos(90)} {'gy' + n}", "#808080 0 gy3"},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(interpolate(text, lookup), value) << text;
    }
}

TEST(ArtworkFiles, ExpandTemplatesLoopsAndParameters) {
    // The count of 3 passes from the place through the shelf's goods to the template, overriding
    // the defaults of 1 and 2. The loop then makes it1 and it3, and it3 lies at 3 * 10 = 30. What
    // stands inside the apply lands where the template has its content element, here in the group
    // "end".
    ScratchArtwork art(R"(
        <let gap="10"/>
        <template name="row" count="2">
          <for each="i" from="1" to="{count}"><if test="{i != 2}"><hit name="{prefix}{i}" x="{i * gap}"/></if></for>
          <group name="end"><content/></group>
        </template>
        <clip name="shelf" goods="1"><apply template="row" prefix="it" count="{goods}"><hit name="last"/></apply></clip>
        <clip name="shop"><place name="shelf" clip="shelf" goods="3"/></clip>)");
    const Clip& shop = art.add("shop");
    EXPECT_EQ(shop.child("shelf.it3").x(), 30);
    EXPECT_EQ(shop.find("shelf.it2"), nullptr);
    EXPECT_NE(shop.find("shelf.end.last"), nullptr);
}

TEST(ArtworkFiles, DrawOneSheetInSeveralColoursAtOnce) {
    // Both symbols paint with the same gradient, whose colour is a parameter: red for "tile", blue
    // for "blue". If the first filling in were shared under the one id, both would come out alike.
    ScratchArtwork art(R"(<clip name="pair"><picture art="test/pair"/></clip>)", R"svg(
        <defs><linearGradient id="paint"><stop stop-color="{color}"/></linearGradient></defs>
        <symbol id="tile" viewBox="0 0 10 10" color="#f00"><rect width="10" height="10" fill="url(#paint)"/></symbol>
        <symbol id="blue" of="tile" color="#00f"/>
        <symbol id="pair" viewBox="0 0 60 40"><use href="test/tile"/><use href="#blue" x="20" width="40" height="40"/></symbol>)svg");
    art.add("pair");
    // Twice the stage's size, so the red tile of 10 units ends after pixel 19 and the blue one,
    // from 20 to 60 units across, ends after pixel 119.
    const Image image = art.stage().snapshot(2560, 1536);
    EXPECT_EQ(image.at(19, 19), 0xffff0000U);
    EXPECT_EQ(image.at(20, 19), 0xffffffffU) << "the edge is not sharp at twice the size";
    EXPECT_EQ(image.at(119, 79), 0xff0000ffU);
}

TEST(ArtworkFiles, NameTheFileAndLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"<picture art='test/none'/>", "test.xml:2: there is no picture 'test/none'"},
        {"<picture art='test/loose'/>", "test/loose: test.svg:1: there is no '#gone'"},
        {"<place clip='none'/>", "test.xml:2: there is no clip 'none'"},
        {"<rect width='{wide}' height='1'/>", "test.xml:2: there is no parameter 'wide'"},
        {"<group rotation='5'/>", "test.xml:2: unknown attribute 'rotation'"},
        {"<group x='left'/>", "test.xml:2: 'left' is not a number"},
        {"<apply template='none'/>", "test.xml:2: there is no template 'none'"},
        {"<group>", "test.xml:2: Start-end tags mismatch"},
    };
    for (const auto& [element, message] : cases) {
        // Loading, adding and drawing all sit inside the lambda because mistakes surface at
        // different stages: the loose '#gone' belongs to a picture, not to the clip's XML. The
        // element is copied into a string so that it can be joined to the literals.
        const auto draw = [element = std::string(element)] {
            ScratchArtwork art("<clip name='broken'>\n" + element + "</clip>",
                               "<symbol id='loose' viewBox='0 0 9 9'><use href='#gone'/></symbol>");
            art.add("broken");
            art.stage().snapshot(128, 76);
        };
        EXPECT_THAT(draw, ThrowsMessage<ArtworkError>(HasSubstr(message)));
    }
}

TEST(Sheets, OpacityThinsAShapeAsAWhole) {
    for (const char* content :
         {R"(<rect width="40" height="40" fill="#000" opacity=".6"/>)",
          R"(<g fill="none" stroke="#000" stroke-width="20"><path d="M0 0H40" opacity=".6"/></g>)",
          R"(<rect width="40" height="40" fill="#000" stroke="#000" stroke-width="20" opacity=".6"/>)",
          R"(<use href="#two" opacity=".6"/>)"}) {
        ScratchArtwork art("", fmt::format(R"(<symbol id="thin" viewBox="0 0 40 40">{}</symbol>
            <symbol id="two" viewBox="0 0 40 40"><rect width="40" height="40"/><circle r="30"/></symbol>)",
                                           content));
        art.stage().addChild(art.stage().library().picture("test/thin"));
        // Black at 0.6 over white leaves 255 * 0.4 = 102, or 0x66. The point lies where fill and
        // stroke, or square and circle, overlap; thinning each part separately would leave 0.16 of
        // the white there, or about 0x29.
        EXPECT_EQ(art.stage().snapshot(1280, 768).at(15, 5), 0xff666666U) << content;
    }
}

TEST(PictureStore, LookingAheadRunsNoCodeAndShowsNothing) {
    ScratchArtwork art(R"(<clip name="dot"><rect width="9" height="9" fill="#000"/></clip>
                          <clip name="later" frames="2"><place clip="dot" on="2"/></clip>)");
    Scope scope(art.stage());
    int bound = 0;
    scope.bind("dot", [&](Clip&) { ++bound; });
    Clip& later = art.add("later");
    Image window = Image::filled(1280, 768);
    // This first draw settles the window, so the next one can report only what preloading has
    // changed.
    art.stage().draw(window.view());
    const auto preloaded = art.stage().preload("dot");
    art.stage().advanceTo(1000);
    EXPECT_THAT(art.stage().draw(window.view()), testing::IsEmpty());
    EXPECT_EQ(bound, 0);

    // Now the dot is really placed: the binding runs once and the black square shows.
    later.gotoAndStop(2);
    art.stage().draw(window.view());
    EXPECT_EQ(window.at(4, 4), 0xff000000U);
    EXPECT_EQ(bound, 1);
}

TEST(PictureStore, StaysWithinItsBudget) {
    ScratchArtwork art("",
                       R"(<symbol id="wall" viewBox="0 0 1280 768"><rect width="9" height="9"/></symbol>)");
    Image window = Image::filled(320, 192);
    for (int variant = 0; variant < 30; ++variant) {
        // Only the newest picture stays in view, so the older ones are free to be dropped.
        for (const auto& older : art.stage().children()) {
            older->hide();
        }
        // The symbol ignores the parameter, but each value asks for a picture of its own. Drawn
        // whole, each would cover the stage and so take a full window's worth of pixels; thirty of
        // them would far exceed the limit of four.
        art.stage().addChild(
            art.stage().library().picture("test/wall", {{"variant", std::to_string(variant)}}));
        art.stage().draw(window.view());
    }
    EXPECT_LE(art.stage().library().pictures().bytes(), 4 * window.bytes());
}

}  // namespace
}  // namespace whisk
