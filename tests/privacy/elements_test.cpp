/*
 * Builds popups from short element scripts and plays them by touch, reading the outcome back
 * through the same variables and element paths that scripts use. Pictures, buttons, links, the
 * three ways to enter an age and the parents' task are covered. Most checks depend on the order of
 * touches, because an element keeps its state from one touch to the next within a test.
 */
#include <gtest/gtest.h>

#include "privacy/elements/link_markup.h"
#include "runtime/text/text_field.h"
#include "support/consent_player.h"
#include "support/test_gate.h"

namespace whisk {
namespace {

class ElementsTest : public testing::Test, public TestGate {
protected:
    void touch(std::string_view path) { tap(*popupPart(path)); }
    static Colour tint(std::string_view path) { return popupPart(path)->colourTransform().multiplier; }
    static Colour ink(std::string_view path) {
        return *dynamic_cast<TextField&>(*popupPart(path)).format().colour;
    }
};

TEST_F(ElementsTest, PicturesStretchTintAndVanishForAnUnknownName) {
    // A repeated parameter overrides the earlier one, so pic_a ends orange and vec_b ends with a
    // name that gives a vec_ element no picture. A height of 0 keeps the picture's own 100, and
    // the width reads 50 although scale 2 shows it 100 wide.
    showElements(
        "pic_a:{ width:'50', height:'0', defPic:'BmpBgDark', scale:'2', alpha:'0.5', color:'#0000FF', "
        "color:'#FF8040' } "
        "vec_a:{ defPic:'VecBgBlue', height:'30', color:'red' } vec_b:{ defPic:'VecBgBlue', "
        "defPic:'BmpBgDark' }");
    EXPECT_EQ(value("pic_a.width") + " " + value("pic_a.height"), "50 100");
    EXPECT_EQ(popupPart("pic_a")->width(), 100);
    EXPECT_EQ(tint("pic_a"), (Colour{1, 0.5, 0.25}));
    EXPECT_EQ(value("pic_a.alpha"), "0.5");
    EXPECT_NEAR(popupPart("vec_a")->height(), 30, 1e-9);
    EXPECT_EQ(tint("vec_a"), Colour{});
    EXPECT_TRUE(popupPart("vec_b")->bounds().empty());
}

TEST_F(ElementsTest, AButtonLaysOutItsCaptionAndRunsItsPartsCommandsFirst) {
    showElements(
        "btn_a:{ textSize:'24', color:'0xFF0000', textColor:'#FFFFFF', scale:'2', txt.onPress:' int_a=1;', "
        "onPress:' int_b=int_a;' }");
    EXPECT_EQ(value("btn_a.txt.height"), "34");
    EXPECT_EQ(popupPart("btn_a.txt")->y(), 3 + (popupPart("btn_a.bg")->height() - 44) / 2);
    EXPECT_EQ(tint("btn_a.bg"), (Colour{1, 0, 0}));
    EXPECT_EQ(ink("btn_a.txt.tf"), Colour{});
    EXPECT_TRUE(log.contains("\t!!!\t[CtrlEU]:no parameter in element 'btn_a'->scale"));
    touch("btn_a");
    // int_b copies int_a, so it can be 1 only if the caption's commands ran before the button's
    // own.
    EXPECT_EQ(value("int_b") + " " + value("btn_a.clicked"), "1 true");
}

TEST_F(ElementsTest, OnlyTheWordsOfTheFirstLinkRunItsCommands) {
    showElements(
        "txt_a:{ width:'500', text:'Café <a onPress=[int_a=1;]>here</a> or <a>there</a>' } "
        "txt_b:{ y:'150', text:'<a onPress=[int_b=1;]>last</a>' }");
    const auto& field = dynamic_cast<TextField&>(*popupPart("txt_a.tf"));
    EXPECT_EQ(field.text(), "Café here or <a>there</a>");
    // Finds the word's byte offset and taps the centre of the character there. int_a is not reset
    // between taps, so the misses on both sides of the link have to come before the hit.
    const auto touchLetter = [&](const char* word) {
        tap(field.toStage(field.characterBox(field.text().find(word))->centre()));
        return value("int_a");
    };
    EXPECT_EQ(touchLetter("é"), "null");
    EXPECT_EQ(touchLetter(" or"), "null");
    EXPECT_EQ(value("txt_a.clicked"), "true");
    EXPECT_EQ(touchLetter("e or"), "1");

    // This text is nothing but a link: its words are shown, yet no button is made for them and the
    // log names the element.
    EXPECT_EQ(value("txt_b.tf.text"), "last");
    EXPECT_EQ(popupPart("txt_b.btn"), nullptr);
    EXPECT_TRUE(log.contains("'txt_b'->text"));
}

TEST(LinkMarkup, AttributesCountWhereverTheyStand) {
    // The first match in the whole text counts, so the green outside the tag beats the red inside
    // it and still stays in the shown text. A size of 30.9 is cut to 30.
    const auto link = readLinkMarkup("color=0x00FF00 <a underline=1 textSize=30.9 color=0xFF0000>go</a>!");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->shown, "color=0x00FF00 go!");
    EXPECT_EQ(link->format, (TextFormat{.size = 30, .colour = Colour{0, 1, 0}, .underline = true}));
    for (const char* broken : {"<a", "<a>open", "</a><a>"}) {
        EXPECT_FALSE(readLinkMarkup(broken));
    }
}

TEST_F(ElementsTest, TheKeypadTakesTwoDigitsAndRefusesAnAgeOfNought) {
    showElements("agebtns9_a:{ onPress:' int_seen=agebtns9_a.userAge;' }");
    const auto type = [this](std::initializer_list<std::string> keys) {
        for (const auto& key : keys) {
            touch("agebtns9_a.mc." + key);
        }
        return value("agebtns9_a.mc.txt_age.text") + " " + value("int_seen") + " " +
               value("agebtns9_a.correctValue");
    };
    // The third digit is dropped, so 427 stays 42. bb takes back the last digit and does no harm
    // on an empty field; after the refused 0, a 7 gives 07, which reads as 7.
    EXPECT_EQ(type({"b4", "b2", "b7"}), "42 42 1");
    EXPECT_EQ(type({"bb"}), "4 4 1");
    EXPECT_EQ(type({"bb", "bb", "b0"}), "0 0 0");
    EXPECT_EQ(ink("agebtns9_a.mc.txt_age"), (Colour{1, 0, 0}));
    EXPECT_EQ(type({"b7"}), "07 7 1");
}

TEST_F(ElementsTest, TheAgeButtonsCountBackFromNineteen) {
    showElements("agebtns20_a:{ }");
    touch("agebtns20_a.mc.b1");
    // The first button stands for 19 - 1 = 18 and is shown as 18+.
    EXPECT_EQ(value("agebtns20_a.mc.txt_age.text") + " " + value("agebtns20_a.userAge"), "18+ 18");
    touch("agebtns20_a.mc.bb");
    EXPECT_EQ(value("agebtns20_a.correctValue"), "0");
}

TEST_F(ElementsTest, TheWheelStepsByButtonByHoldingAndByDraggingButNotIntoTheFuture) {
    showElements("scroll_a:{ }");
    const auto lines = [] { return value("scroll_a.mc.txt.text"); };
    EXPECT_EQ(lines() + value("scroll_a.yearMoved"), "2008\n---\n2009\nfalse");
    touch("scroll_a.mc.btnUp");
    EXPECT_EQ(lines(), "2007\n2008\n2009\n");

    press(centreOf(*popupPart("scroll_a.mc.btnUp")));
    advanceTicks(15);
    // Holding steps on by itself: 2006 after 15 ticks. The year then rests at 2005 through the 20
    // ticks after the release, so letting go must end the stepping.
    EXPECT_EQ(value("scroll_a.yearUser"), "2006");
    advanceTicks(1);
    release();
    advanceTicks(20);
    EXPECT_EQ(value("scroll_a.yearUser"), "2005");

    run("scroll_a.ageAdult=2;");
    // However far the drag goes, the wheel stops at 2026 with an empty line below, which makes the
    // age 0.
    drag({640, 384}, {640, 700});
    EXPECT_EQ(lines() + value("scroll_a.userAge"), "2025\n2026\n\n0");
}

TEST_F(ElementsTest, TheParentsTaskAllowsOneMistakeAndKeepsJudging) {
    showElements(
        "prtask_sum:{ onStart:' str_product=prtask_sum.mc.txt_task.text; int_product=prtask_sum.result;', "
        "version:'2', version:'7' }");
    const std::string product = value("str_product");
    // The task is drawn by chance, so the test works it out from the text, whose factors are the
    // single digits at positions 0 and 4.
    EXPECT_EQ((product[0] - '0') * (product[4] - '0'), std::stoi(value("int_product"))) << product;
    EXPECT_EQ(value("prtask_sum.mc.txt_X.text"), "X=?");

    const auto state = [] {
        return value("prtask_sum.state") + " " + value("prtask_sum.mc.txt_wrong.visible");
    };
    // Touching the task itself is no answer and leaves the state at -1. A first mistake gives 2, a
    // second 3, and a right answer still turns it to 1, with the sign for a wrong one left
    // showing.
    touch("prtask_sum.mc.txt_task");
    EXPECT_EQ(state(), "-1 false");
    answerParentsTask(*this, false);
    EXPECT_EQ(state(), "2 true");
    answerParentsTask(*this, false);
    EXPECT_EQ(state(), "3 true");
    answerParentsTask(*this);
    EXPECT_EQ(state(), "1 true");
}

}  // namespace
}  // namespace whisk
