#include "services/localization/captions.h"

#include <gtest/gtest.h>

#include <set>

#include "runtime/library.h"
#include "runtime/pointer.h"
#include "runtime/stage.h"
#include "runtime/text/text_field.h"
#include "services/localization/string_tables.h"
#include "support/fake_device.h"

namespace whisk {
namespace {

constexpr Point chooserPlace{70, 700};
constexpr Pointer::Id finger = 1;

class CaptionsTest : public testing::Test {
protected:
    CaptionsTest() { holder.setPosition(chooserPlace); }

    Clip& place(std::string_view symbol) { return stage->library().addClip(*stage, symbol); }

    void runTicks(int count) {
        for (int tick = 0; tick < count; ++tick) {
            stage->advanceTo(stage->now() + 1000.0 / Stage::frameRate + 0.01);
        }
    }

    void tap(Point point) {
        stage->pointer().down(finger, point);
        stage->pointer().up(finger, point);
        runTicks(4);
    }

    /// Inside its box, with all its glyphs, and in letters of at least `smallest`.
    static void expectReadable(const TextField& field, double smallest) {
        SCOPED_TRACE(field.text());
        EXPECT_NE(field.text(), "");
        EXPECT_FALSE(field.text().starts_with("!!!"));
        EXPECT_EQ(field.missingGlyphs(), 0);
        EXPECT_LT(field.textWidth(), field.area().width);
        EXPECT_LT(field.textHeight(), field.area().height);
        EXPECT_GE(field.format().size, smallest);
    }

    FakeDevice fake;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(testAssets(), 1);
    LocalizationGAMETITLE loc{fake.device};
    Captions captions{*stage, loc};
    Clip& holder = place("LanguagesComboBox_586");
    Node& board = holder.child("locBox.popUp");
};

TEST_F(CaptionsTest, TwoTapsChooseAnyLanguageAndEveryCaptionFollowsReadably) {
    std::vector<const TextField*> fields;
    for (const char* symbol :
         {"cie_2017", "loff_594", "moregmaes_571", "copiebase_button_back_round522copy2_1397",
          "copiebase_button_back_round522copy3_1396", "copiebase_button_back_round52copy2_996",
          "copiebase_button_back_round52copy32_1398", "copiebase_button_back_round52copy_2430"}) {
        fields.push_back(&place(symbol).child<TextField>("txt"));
    }
    fields.push_back(&holder.child<TextField>("locBox.txt"));
    Clip& praise = place("Symbol1copy16_997");

    for (const LocLanguage& language : allLanguages()) {
        SCOPED_TRACE(language.iconLabel);
        tap(chooserPlace);
        ASSERT_TRUE(board.showing());
        const Clip& button = board.child<Clip>(language.iconLabel);
        const Rect cell = button.child("msk").stageBounds();
        EXPECT_GE(std::min(cell.width, cell.height), 120);
        EXPECT_EQ(cell.intersected(stageRect), cell);
        EXPECT_EQ(button.clip("flag").currentLabel(), language.iconLabel);

        tap(cell.centre());
        EXPECT_FALSE(board.showing());
        EXPECT_EQ(&loc.language(), &language);
        EXPECT_EQ(holder.clip("locBox.flag").currentLabel(), language.iconLabel);
        expectReadable(button.child<TextField>("txt"), 18);
        for (const TextField* field : fields) {
            expectReadable(*field, 14);
        }
        std::set<std::string> praises;
        for (int frame = 9; frame >= 1; --frame) {
            praise.gotoAndStop(frame);
            expectReadable(praise.child<TextField>("txt"), 28);
            praises.insert(praise.child<TextField>("txt").text());
        }
        EXPECT_EQ(praises.size(), 9);
    }
}

TEST_F(CaptionsTest, TheBoardFollowsAMouseFromTheButtonAndFadesWhenItLeaves) {
    for (double y = chooserPlace.y; y > 500; y -= 3) {
        stage->pointer().moved(Pointer::mouse, {200, y});
        runTicks(3);
        ASSERT_EQ(board.alpha(), 1) << y;
    }
    stage->pointer().moved(Pointer::mouse, {900, 740});
    runTicks(1);
    EXPECT_EQ(board.alpha(), 0.5);
    runTicks(2);
    EXPECT_FALSE(board.showing());
    EXPECT_EQ(loc.language().code, "EN");
}

TEST_F(CaptionsTest, ClipsMayLeaveWhileTheyStillHaveWorkPending) {
    tap(chooserPlace);
    place("moregmaes_571");
    stage->removeChildren();
    runTicks(2);
    loc.changeLang(allLanguages().back());
    EXPECT_EQ(place("LanguagesComboBox_586").child<TextField>("locBox.txt").text(), "ČEŠTINA");
}

}  // namespace
}  // namespace whisk
