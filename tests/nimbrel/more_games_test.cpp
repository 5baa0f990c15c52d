/*
 * Follows a list of further games from the stamp that marks a newer entry, through scrolling and
 * the stored catalogue, to the rows on the screen. The catalogue tests merge a list, let ticks
 * pass for the pictures, then load again over the same fake files, which stands for the next
 * start. The list tests put their games into the authorisation answer, start the client and touch
 * the screen.
 */
#include <gmock/gmock.h>

#include "nimbrel/answers/loose_json.h"
#include "nimbrel/more_games/game_catalogue.h"
#include "nimbrel/more_games/row_scroller.h"
#include "services/text_record.h"
#include "support/promotion_answers.h"
#include "support/promotion_rig.h"
#include "support/shown_texts.h"

namespace whisk {
namespace {

using answers::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Arrow = RowScroller::Arrow;

// Stamps are compared place by place, not as numbers: 19 against 2 is settled by 1 against 2, so
// it is not newer. Differing separators decide nothing. A digit beyond the other stamp's end
// counts as greater, so 1 is newer than an empty stamp.
TEST(IconStamp, TheFirstDigitThatDiffersDecides) {
    EXPECT_TRUE(isNewerStamp("2021-01-01", "2020-12-31"));
    EXPECT_TRUE(isNewerStamp("1", ""));
    EXPECT_FALSE(isNewerStamp("2020:01", "2020-01"));
    EXPECT_FALSE(isNewerStamp("2020", "20209"));
    EXPECT_FALSE(isNewerStamp("19", "2"));
}

// Rows are 128 high. At the top, row 0 rests at 116; at the bottom, the last row rests at 831.
// With six games the last row starts at 116 + 5 * 128 = 756, so nothing scrolls; with seven it
// starts at 884 and the list moves by 53.
TEST(RowScroller, RestsAtBothEndsAndItsWindowAlwaysCoversWhatIsInSight) {
    for (const int count : {1, 6, 7, 9, 11, 12, 13, 20, 51}) {
        SCOPED_TRACE(count);
        RowScroller scroller;
        scroller.setGameCount(count);
        const auto rowTop = [&](int game) { return -268 + scroller.offset() + 128 * game; };
        for (const Arrow arrow : {Arrow::down, Arrow::up, Arrow::down}) {
            scroller.holdArrow(arrow);
            for (int tick = 0; tick < 300; ++tick) {
                scroller.tick(0);
                const int pastWindow = scroller.windowTop() + RowScroller::windowRows;
                // What is in sight lies between 116 and 960. The window may leave out rows above
                // only once its own first row has reached 116, and rows below only if the next one
                // starts at 960 or beyond.
                ASSERT_TRUE(scroller.windowTop() == 0 || rowTop(scroller.windowTop()) <= 116);
                ASSERT_TRUE(pastWindow >= count || rowTop(pastWindow) >= 960);
            }
            EXPECT_FALSE(scroller.arrowShown(arrow));
            if (arrow == Arrow::up || count <= 6) {
                EXPECT_EQ(rowTop(0), 116);
            } else {
                EXPECT_EQ(rowTop(count - 1), 831);
            }
        }
        // The last arrow held was down. Seven games have moved by only 53 there, and the up arrow
        // stays hidden.
        EXPECT_EQ(scroller.arrowShown(Arrow::up), count > 8);
    }
}

class Catalogue : public testing::Test, public PromotionRig {
protected:
    Catalogue() {
        servePictures();
        load();
    }
    // emplace destroys the old catalogue before the new one is built. Requests are forgotten, so a
    // test sees just those made since this start.
    void load() {
        catalogue.emplace(context(), "KEY", [] {});
        http.forgetRequests();
    }
    void merge(const json& list) {
        catalogue->merge(GameList::read(LooseJson::parse(list.dump())));
        advanceTicks(100);
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> titles;
        for (int index = 0; index < catalogue->size(); ++index) {
            titles.push_back(catalogue->at(index)->info.title);
        }
        return titles;
    }

    FakeHttp& http = fake().http;
    FakeFiles& files = fake().files;
    std::optional<GameCatalogue> catalogue;
};

TEST_F(Catalogue, AListLikeTheCachedOneWritesAndFetchesNothing) {
    merge(answers::gameList(2));
    load();
    const int writes = files.writes();
    auto list = answers::gameList(2);
    // The stamp stays the same, so the new title is ignored.
    list["games"][0]["title"] = "Renamed";
    merge(list);

    EXPECT_THAT(titles(), ElementsAre("Game 1", "Game 2"));
    EXPECT_TRUE(catalogue->at(1)->icon);
    EXPECT_THAT(http.urls(), IsEmpty());
    EXPECT_EQ(files.writes(), writes);
}

TEST_F(Catalogue, TakesNewerGamesAtOnceAndDropsOthersAtTheNextStart) {
    merge(answers::gameList(3));
    load();
    auto list = answers::gameList(4);
    list["games"][1].update({{"title", "Newer"}, {"icon_last_update", "2020-02-01"}});
    list["games"][2].update({{"title", "Featured"}, {"featured", 1}});
    // Erased last, because the updates above count places in the full list. Game 1 still stays
    // until the next load.
    list["games"].erase(0);
    merge(list);

    EXPECT_THAT(titles(), ElementsAre("Game 1", "Newer", "Featured", "Game 4"));
    EXPECT_THAT(http.urls(), ElementsAre(HasSubstr("list2"), HasSubstr("list3"), HasSubstr("list4")));
    load();
    EXPECT_THAT(titles(), ElementsAre("Newer", "Featured", "Game 4"));
}

TEST_F(Catalogue, RetriesAFailedIconEverMoreSlowlyButWaitsForANewListAfterOneThatIsNoPicture) {
    http.fail("list1");
    http.answer("list2", "no picture");
    auto list = answers::gameList(3);
    list["games"][2]["icon_url"] = "file:///icon.png";
    merge(list);
    // With the 100 ticks in merge this makes 209, short of a further doubling to 240. The fourth
    // request is for list2; the file address is not fetched.
    advanceTicks(109);
    EXPECT_THAT(http.urls("list1"), SizeIs(3)) << "at ticks 30, 60 and 120";
    EXPECT_THAT(http.urls(), SizeIs(4));

    servePictures();
    merge(answers::gameList(3));
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(catalogue->at(index)->icon) << index;
    }
}

TEST_F(Catalogue, SkipsDamagedEntriesAndKeysThatAreNotTwoIntegers) {
    merge(answers::gameList(3));
    const std::string folder = "tolvane/moreApps/";
    for (const char* planted : {"x/y/", "10/1/2/"}) {
        files.write(Folder::documents, folder + planted + "info.jsn",
                    encodeTextRecord(R"({"title": "Planted"})"));
    }
    // Key 20_2 stands for folder 20/2, so 10_1/2 would reach a planted record if it were accepted.
    // The repeated 10_1 gives one game, 20_2 drops out for its cut record, and 30_3 stays but
    // fetches its icon again.
    files.write(Folder::documents, folder + "list_KEY.jsn",
                encodeTextRecord("x_y,10_1/2,,10_1,20_2,30_3,10_1"));
    files.write(Folder::documents, folder + "20/2/info.jsn", encodeTextRecord("{cut"));
    files.write(Folder::documents, folder + "30/3/ico.ibm", "no picture");
    load();
    advanceTicks(40);

    EXPECT_THAT(titles(), ElementsAre("Game 1", "Game 3"));
    EXPECT_THAT(http.urls(), ElementsAre(HasSubstr("list3")));
}

class List : public testing::Test, public PromotionRig {
protected:
    List() {
        auto list = answers::gameList(20);
        list["games"][2]["title"] = "A Game with a Title That Is Much Too Long for a Single Line";
        fake().http.answer("getAuth", json{{"success", true}, {"moreapps", list}}.dump());
        start();
        client().showMoreGamesApp();
    }
    // The middle of a resting row, 116 + 64 = 180, scaled to the screen by 0.8: row 1 is at 308 *
    // 0.8 = 246.4.
    static Point row(int index) { return {600, (180 + 128.0 * index) * 0.8}; }

    std::vector<std::string>& opened = fake().system.openedLinks;
};

TEST_F(List, ATapOnARowLeadsToTheStoreAndTheListStaysUntilItIsClosed) {
    tap(row(1));
    EXPECT_THAT(opened, ElementsAre(answers::storeLink(2)));
    EXPECT_THAT(fake().http.urls("sendData"), ElementsAre(HasSubstr("id_campaigns=10_1,20_2,"),
                                                          HasSubstr("Click&id_campaign=20&game_id=2")));

    tap(stage().child("moreGames.mcHead.btnClose"));
    client().hide();
    EXPECT_THAT(heard, ElementsAre("moreAppsClicked", "moreAppsDismissed"));
    EXPECT_THAT(stage().children(), IsEmpty());
}

TEST_F(List, ALongTitleIsShownWhole) {
    EXPECT_THAT(unreadableTexts(stage().child("moreGames")), IsEmpty());
}

TEST_F(List, NeitherADragNorThePressThatOpenedItIsATap) {
    tap(row(0));
    client().hide();
    // The finger goes down before the list exists and lifts over it, which must not open row 0.
    press(row(0));
    client().showMoreGamesApp();
    release();
    drag(row(4), row(4) - Point{0, 60}, 4);

    EXPECT_THAT(opened, SizeIs(1));
    const double released = stage().child("moreGames.rows").y();
    advance(500);
    EXPECT_LT(stage().child("moreGames.rows").y(), released - 50) << "it glides on";
}

TEST_F(List, AHeldArrowBringsTheLastGameAndTheListRemembersItsPlace) {
    press(centreOf(stage().child("moreGames.btnDown")));
    advance(3000);
    release();
    client().hide();
    client().showMoreGamesApp();
    // On the screen the last row spans 831 * 0.8 = 664.8 to 767.2, so 720 hits game 20 if the
    // place was kept.
    tap({600, 720});

    EXPECT_THAT(opened, ElementsAre(answers::storeLink(20)));
    EXPECT_THAT(stage().child("moreGames.rows").children(), SizeIs(11));
}

}  // namespace
}  // namespace whisk
