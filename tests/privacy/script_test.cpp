// Servers rely on the odd corners of the popup script language, so they are pinned here.
#include <gtest/gtest.h>

#include "support/consent_player.h"
#include "support/test_gate.h"

namespace whisk {
namespace {

/// `expected` lists name=value pairs, parted by blanks; a name is a variable or a path on an element.
void expectValues(const std::string& expected) {
    // Pairs are cut at blanks, so an expected value cannot contain one. The name ends at the first
    // equals sign, which lets a value such as goto=game hold another.
    std::istringstream pairs(expected);
    for (std::string pair; pairs >> pair;) {
        const std::string name = pair.substr(0, pair.find('='));
        EXPECT_EQ(name + "=" + TestGate::value(name), pair);
    }
}

struct Case {
    const char* script;
    const char* expected;
};

// A command counts once its semicolon is there; a last one without it is dropped. Brackets without
// a condition run just their first command, and an unclosed bracket loses what it holds. null is
// what an unset variable reads as: it differs from 0, but is neither below 1 nor at least 0.
TEST(Script, CommandLists) {
    // Whole numbers are cut towards zero and wrap at 32 bits: 4294967297 is 2^32 + 1 and becomes
    // 1. A negative number needs the str_ prefix, or it reads as null. For bol_ a text is true
    // unless empty, so even the text false is true. Of two comparisons joined by &&, the first
    // decides.
    constexpr Case cases[] = {
        // Cutting a list into commands.
        {"int_a=1", "int_a=null"},
        {"int_a=1; int_b=2", "int_a=1 int_b=null"},
        {"int_a=1;;int_b=2;", "int_a=1 int_b=2"},
        {"save; int_a = 3 4;", "int_a=3"},
        {"int_a=1;\nint_b=2;\n int_c=3;", "int_a=1 int_b=null int_c=3"},
        {"[int_a=1; int_b=2;]; int_c=3;", "int_a=1 int_b=null int_c=3"},
        {"if(1==1)[int_a=1;]int_b=2; int_c=3;", "int_a=1 int_b=null int_c=3"},
        {"int_a=1; x [int_b=2;", "int_a=1 int_b=null"},
        {"int_a=1;[int_b=2; int_c=3;]; int_d=4;", "int_a=1 int_b=null int_d=null"},
        {"[int_gift=1;];", "int_gift=null"},
        // Conditions.
        {"if(int_a==null)[int_b=1; if(int_b>=1)[int_c=1;]; if(int_b<1)[int_d=1;];];", "int_c=1 int_d=null"},
        {"int_a=1; if(int_a=1)[int_b=1;];", "int_b=null"},
        {"int_a=1; if(int_a==1 && int_a==2)[int_b=1;];", "int_b=1"},
        {"int_a=1; if(int_a==1.0)[int_b=1;]; if(int_a==true)[int_c=1;]; if(true>0)[int_d=1;];",
         "int_b=1 int_c=null int_d=1"},
        {"if(int_a<1)[int_b=1;]; if(int_a>=0)[int_c=1;]; if(int_a!=0)[int_d=1;];",
         "int_b=null int_c=null int_d=1"},
        {"str_country=str_EU; if(str_country==str_EU)[int_a=1;];", "str_country=EU int_a=null"},
        {"if(10>9)[int_a=1;]; if(2<=2)[int_b=1;]; if(2<1 3==3)[int_c=1;];", "int_a=1 int_b=1 int_c=1"},
        // Values and the types of variables.
        {"int_a=-5; int_b=str_-5; int_c=1.9; int_d=str_-1.9;", "int_a=null int_b=-5 int_c=1 int_d=-1"},
        {"num_a=5a; int_a=5a; num_b=.75; num_c=str_; num_d=0x1F; num_e=true;",
         "num_a=NaN int_a=0 num_b=0.75 num_c=0 num_d=31 num_e=1"},
        {"int_a=4294967297; int_b=2147483648; num_a=1e21; num_b=str_nan;",
         "int_a=1 int_b=-2147483648 num_a=1e+21 num_b=NaN"},
        {"bol_a=str_false; bol_b=0; bol_c=str_; str_a=true; str_b=1.50;",
         "bol_a=true bol_b=false bol_c=false str_a=true str_b=1.5"},
        {"int_a=1; int_a=str_null; agree=1; xyz_a=1; int_b=agree;",
         "int_a=null agree=null xyz_a=null int_b=null"},
        {"str_a=cmd_goto=game; [str_b=];", "str_a=goto=game; str_b=b="},
        {"btnMainConsent=0.5;", "int_btn_consent=0"},
        // Elements and paths.
        {"nobody.int_a=4; int_b=nobody.int_a;", "int_a=4 int_b=4"},
        {"btn_ok.visible=false; btn_ok.bg.x=7; num_a=btn_ok.bg.x; this.y=3;",
         "btn_ok.visible=false num_a=7 this.y=3"},
        {"btn_ok.onStart=cmd_int_a=6; int_b=1;", "int_a=6 int_b=1"},
        {"int_a=1; btn_ok.nothing=1; int_b=1;", "int_a=1 int_b=null"},
        {"str_a=btn_ok.text; int_b=1;", "str_a=null int_b=null"},
        {"num_a=btn_ok.txt.tf.x; btn_ok.txt.tf.x=5; int_b=1;", "num_a=0 int_b=null"},
        {"btn_ok.bg.frameS=1; int_a=1; btn_ok.frameS=1; int_b=1;", "int_a=1 int_b=null"},
        // Going elsewhere, and bounds.
        {"goto=popup_b; btn_ok.int_a=1; num_a=btn_b.x;", "int_a=1 num_a=9"},
        {"btn_ok.onEf=cmd_btn_ok.onStart=btn_ok.onEf; btn_ok.onStart=btn_ok.onEf; int_a=1;", "int_a=null"},
    };
    // A failed assignment to an existing element ends its list, so int_b stays null behind it,
    // whereas an unknown element name does no harm. Assigning onStart runs the commands at once;
    // in the last case they assign themselves again, and that endless nesting has to be cut off.
    for (const auto& [script, expected] : cases) {
        SCOPED_TRACE(script);
        TestGate test;
        // The bare semicolons give both popups something to answer; a script without that would be
        // replaced by the built-in one.
        test.start(
            "popup_group:{ popup_a:{ btn_ok:{ onPress:';' } } popup_b:{ btn_b:{ x:'9', onPress:';' } } }");
        test.run(script);
        expectValues(expected);
    }
}

// Parameters apply in the order written and onStart runs at its place among them, so num_a sees x
// as 1 before it becomes 2, and ctrl_b does not exist yet. A failing onStart does not stop the
// parameters after it. A closing brace ends the element even inside quotes, which is why y is lost
// in the last case.
TEST(Script, ElementsAndTheirParameters) {
    constexpr Case cases[] = {
        {"ctrl_a:{ x:'1',y: '2' alpha::'0.5' rotation :'9' }",
         "ctrl_a.x=1 ctrl_a.y=2 ctrl_a.alpha=0.5 ctrl_a.rotation=0"},
        {"ctrl_a:{ x:'1'\ny:'2' }", "ctrl_a.x=2 ctrl_a.y=0"},
        {"ctrl_a:{ visible:'false' } ctrl_b:{ visible:'' }", "ctrl_a.visible=true ctrl_b.visible=false"},
        {"ctrl_a:{ nothing:'1', onStart:' ctrl_a.no=1; int_a=1;', x:'0x10', y:'never closed }",
         "int_a=null ctrl_a.x=16 ctrl_a.y=0"},
        {"ctrl_a:{ x:'1', onStart:' num_a=ctrl_a.x; num_b=ctrl_b.x;', x:'2' } ctrl_b:{ x:'3' }",
         "num_a=1 num_b=null ctrl_a.x=2"},
        {"ctrl:{ onStart:' int_a=1;' } what_a:{ onStart:' int_b=1;' } ctrl_:{ onStart:' int_c=1;' }",
         "int_a=null int_b=null int_c=1"},
        {"ctrl_a:{ x:'1' } ctrl_a:{ x:'2' }", "ctrl_a.x=2"},
        {"txt_a:{ x:'1', text:'a } b { c', y:'2' }", "txt_a.x=1 txt_a.y=0"},
    };
    for (const auto& [elements, expected] : cases) {
        SCOPED_TRACE(elements);
        TestGate test;
        test.showElements(elements);
        expectValues(expected);
    }
}

TEST(Script, TheHeaderRunsBeforeItsOwnPopupsExistAndGoesOnAfterAFailure) {
    TestGate test;
    // popup_b is not there yet when the header runs, so the goto fails and int_b is not reached,
    // but the parameters after onStart still apply. x 100 becomes 119 under the popup's scale of
    // 1.19.
    test.start(
        "nothing:'1', onStart:' int_a=1; goto=popup_b; int_b=1;', btnMainConsent.scaleX:'1', "
        "curPopUp.x:'100' "
        "popup_group:{ popup_a:{ btn_a:{ onPress:';' } } popup_b:{ btn_b:{ onPress:';' } } }");
    expectValues("int_a=1 int_b=null int_btn_consent=null this.x=119 this.scaleX=1.19");
    EXPECT_EQ(PrivacyPolicy::INS().btnMainConsent()->scale().x, 1);
    EXPECT_NE(popupPart("btn_a"), nullptr);
    EXPECT_EQ(test.log.count("\t!!!\t[CtrlEU]:findBody >> no key in arr "), 1);
    EXPECT_EQ(test.log.count("\t!!!\t[CtrlEU]:mainParse: no parameter in element ''->popup_group"), 2);
}

TEST(Script, ThePopupKeepsItsProportionsOnAWideScreen) {
    TestGate test;
    test.fake().system.facts.screenWidth = 2400;
    test.fake().system.facts.screenHeight = 1080;
    test.showElements("");
    // The screen is 2400 / 1080 = 2.222 wide for its height against 5:3 for the stage, so the
    // width shrinks by 1.667 / 2.222 = 0.75, and 1.19 * 0.75 = 0.8925.
    EXPECT_NEAR(std::stod(test.value("this.scaleX")), 0.8925, 1e-9);
    EXPECT_EQ(test.value("this.scaleY"), "1.19");
}

TEST(Script, ThePopupKeepsItsProportionsWhenTheWindowChangesShape) {
    struct Shape {
        int width;
        int height;
        double scaleX;
        double scaleY;
    };
    // What a start on each shape gives. A screen narrower than 5:3 shrinks the popup, which would lose its
    // sides otherwise.
    constexpr Shape shapes[] = {{2400, 1080, 0.8925, 1.19},
                                {768, 1280, 1.19, 0.4284},
                                {2048, 1536, 1.19, 0.952},
                                {1280, 768, 1.19, 1.19},
                                {2400, 1080, 0.8925, 1.19}};
    const auto expectFitted = [](const Shape& shape) {
        EXPECT_NEAR(std::stod(TestGate::value("this.scaleX")), shape.scaleX, 1e-9);
        EXPECT_NEAR(std::stod(TestGate::value("this.scaleY")), shape.scaleY, 1e-9);
        // The offset set by the header shrinks and grows with the popup, so a refit has to start
        // from the original 100 and not from the last result.
        EXPECT_NEAR(std::stod(TestGate::value("this.x")), 100 * shape.scaleX, 1e-9);
    };
    TestGate test;
    test.start(
        "curPopUp.x:'100' popup_group:{ popup_a:{ ctrl_stay:{ onEf:';' } } "
        "popup_parents_flag:{ ctrl_stay:{ onEf:';' } } }");
    for (const Shape& shape : std::span(shapes).first(4)) {
        SCOPED_TRACE(shape.width);
        test.resize(shape.width, shape.height);
        test.advanceTicks(1);
        expectFitted(shape);
    }
    // With no popup up, the next one is fitted as it is shown.
    TestGate::run("goto=game;");
    test.resize(shapes[4].width, shapes[4].height);
    // No tick passes between this press and the check, so the popup must be fitted while it is
    // being shown.
    PrivacyPolicy::INS().btnMainConsent()->dispatchEvent(events::press);
    expectFitted(shapes[4]);
}

TEST(Script, AFailedTickListEndsOnlyItselfAndAGotoEndsThePassForTheOldPopup) {
    TestGate test;
    // The three controls take their turn in one pass. The failure in ctrl_a must not keep ctrl_b
    // from running, and after its goto ctrl_c belongs to a popup that is gone, so int_stale stays
    // unset.
    test.start(
        "popup_group:{ popup_a:{ ctrl_a:{ onEf:' ctrl_a.no=1;' } ctrl_b:{ onEf:' goto=popup_b;' } "
        "ctrl_c:{ onEf:' int_stale=1;' } } popup_b:{ ctrl_d:{ onEf:' int_new=1;' } } }");
    expectValues("int_stale=null int_new=1");
}

}  // namespace
}  // namespace whisk
