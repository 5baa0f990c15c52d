/*
 * Checks that clips taken from the library get captions in the current language, and that the
 * language chooser works by touch and by mouse. Captions watches the stage, while the localization
 * object holds the language. A choice on the board changes that language, and the clips on the
 * stage follow within a few ticks. Readability is judged from the texts really shown, so a long
 * translation that no longer fits is noticed.
 */
#include "services/localization/captions.h"

#include <gmock/gmock.h>

#include <set>

#include "runtime/library.h"
#include "runtime/text/text_field.h"
#include "services/localization/string_tables.h"
#include "support/shown_texts.h"
#include "support/test_stage.h"

namespace whisk {
namespace {

using testing::IsEmpty;

constexpr Point chooserPlace{70, 700};

class CaptionsTest : public testing::Test, public TestStage {
protected:
    CaptionsTest() { holder.setPosition(chooserPlace); }

    Clip& place(std::string_view symbol) { return stage().library().addClip(stage(), symbol); }

    LocalizationGAMETITLE loc{device()};
    // Member order matters: the stage base comes first, then loc, then captions, so the chooser
    // below is added when captions is already at work.
    Captions captions{stage(), loc};
    Clip& holder = place("LanguagesComboBox_586");
    Node& board = holder.child("locBox.popUp");
};

TEST_F(CaptionsTest, TwoTapsChooseAnyLanguageAndEveryCaptionFollowsReadably) {
    const char* const symbols[] = {"cie_2017",
                                   "loff_594",
                                   "moregmaes_571",
                                   "copiebase_button_back_round522copy2_1397",
                                   "copiebase_button_back_round522copy3_1396",
                                   "copiebase_button_back_round52copy2_996",
                                   "copiebase_button_back_round52copy32_1398",
                                   "copiebase_button_back_round52copy_2430"};
    for (const char* symbol : symbols) {
        place(symbol);
    }
    Clip& praise = place("Symbol1copy16_997");

    for (const LocLanguage& language : allLanguages()) {
        SCOPED_TRACE(language.iconLabel);
        // The first tap opens the board and the second, on the language's cell, chooses and closes
        // it.
        tap(chooserPlace);
        advance(500);
        ASSERT_TRUE(board.showing());
        EXPECT_THAT(unreadableTexts(board, 18), IsEmpty());
        const Clip& button = board.child<Clip>(language.iconLabel);
        const Rect cell = button.child("msk").stageBounds();
        EXPECT_GE(std::min(cell.width, cell.height), 120);
        // A cell cut by the edge of the stage would shrink in the intersection and no longer equal
        // itself.
        EXPECT_EQ(cell.intersected(stageRect), cell);
        EXPECT_EQ(button.clip("flag").currentLabel(), language.iconLabel);

        tap(cell.centre());
        advanceTicks(2);
        EXPECT_FALSE(board.showing());
        // Addresses are compared, so it has to be the very entry of the table and not one with
        // equal contents.
        EXPECT_EQ(&loc.language(), &language);
        EXPECT_EQ(holder.clip("locBox.flag").currentLabel(), language.iconLabel);
        // Eight symbols, the praise clip and the chooser make ten texts; a larger number would
        // mean that something of the closed board still shows.
        EXPECT_EQ(shownTexts(stage()).size(), std::size(symbols) + 2);
        EXPECT_THAT(unreadableTexts(stage()), IsEmpty());

        std::set<std::string> praises;
        for (int frame = 9; frame >= 1; --frame) {
            praise.gotoAndStop(frame);
            EXPECT_THAT(unreadableTexts(praise, 28), IsEmpty());
            praises.insert(praise.child<TextField>("txt").text());
        }
        // A set drops duplicates, so nine entries mean that no two frames share a praise in this
        // language.
        EXPECT_EQ(praises.size(), 9);
    }
    // The loop ended on the last language of the table, which is Czech.
    EXPECT_EQ(stage().child<TextField>("moregmaes_571.txt").text(), "DALŠÍ HRY");
}

TEST_F(CaptionsTest, TheBoardFollowsAMouseFromTheButtonAndFadesWhenItLeaves) {
    setHand(Hand::mouse);
    // Creeps upwards in steps of 3, from 700 to 502, with three ticks at each stop. Any gap
    // between button and board on that way would start the fade and lower alpha.
    for (double y = chooserPlace.y; y > 500; y -= 3) {
        move({200, y});
        advanceTicks(3);
        ASSERT_EQ(board.alpha(), 1) << y;
    }
    move({900, 740});
    // Stops in the middle of the fade, which shows that the board does not vanish at once.
    EXPECT_TRUE(advanceUntil([&] { return board.alpha() == 0.5; }, 100));
    advanceTicks(3);
    EXPECT_FALSE(board.showing());
    EXPECT_EQ(loc.language().code, "EN");
}

TEST_F(CaptionsTest, ClipsMayLeaveWhileTheyStillHaveWorkPending) {
    tap(chooserPlace);
    place("moregmaes_571");
    // No tick has run since the clip was placed, so its pending work meets an emptied stage in the
    // ticks that follow.
    stage().removeChildren();
    advanceTicks(2);
    loc.changeLang(allLanguages().back());
    EXPECT_EQ(place("LanguagesComboBox_586").child<TextField>("locBox.txt").text(), "ČEŠTINA");
}

}  // namespace
}  // namespace whisk
