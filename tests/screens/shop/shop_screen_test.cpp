/*
 * Checks the shop: goods on sliding shelves are tapped, fly to the cart and tick off a list of
 * seven entries, after which the checkout follows. The tests rely on game time, since goods answer
 * after the intro and a purchase counts when its flight lands, not when it is tapped. Most of them
 * therefore wait for the first good to become a button and then let about 1100 ms pass per flight.
 * The last test compares the data of list, shelves, cart and checkout for the recipes' shops.
 */
#include <set>

#include "screens/shop/shop_copies.h"
#include "shopping_fixture.h"
#include "support/player/sight.h"

namespace whisk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Goods 1 to 21 form seven groups, one per list entry, and these are the first numbers of the
// groups: 1 to 3 belong to entry 1, 4 to 6 to entry 2, 10 and 11 to entry 4. Numbers from 22 on
// are decoys. The array has to stay sorted for the binary search in the last test.
constexpr std::array firstGoodOfEntry{1, 4, 7, 10, 12, 16, 19};

class Shop : public ShoppingFixture {
protected:
    Node& good(int number) { return node("store.it" + std::to_string(number)); }
    Node& entry(int number) { return node("panel.panel" + std::to_string(number)); }

    // The first good turning into a button is taken as the end of the intro. The sounds made until
    // then are dropped, so tests that use this helper start from an empty list.
    void enterAndWait(Label label) {
        enter(label);
        ASSERT_TRUE(game.advanceUntil([&] { return good(1).buttonMode(); }));
        heard();
    }

    void turnToOtherHalf() {
        // One of the two buttons is shown at a time, depending on which half is in view, so the
        // visible one leads to the other half. The wait then covers the slide.
        game.tap(node(node("bt2").visible() ? "bt2" : "bt1"));
        game.advance(2100);
    }

    /// Leaves the flight under way.
    void buy(int number) {
        if (!withinReach(good(number))) {
            turnToOtherHalf();
        }
        game.tap(good(number));
    }
};

TEST_F(Shop, GoodsWaitForTheIntroWhileTheShelvesAlreadySlide) {
    enter(Label::purch5);
    game.advance(2200);
    EXPECT_FALSE(node("bt2").visible());
    game.advance(1000);
    EXPECT_EQ(node("store").position(), (Point{964, 418}));
    EXPECT_EQ(node("store.bucket").position(), (Point{-825.6, -3}));
    // A wanted good and a decoy are both tapped during the intro, and neither may answer, not even
    // with the sound for a wrong choice.
    game.tap(good(1));
    game.tap(good(22));
    EXPECT_THAT(heard(), IsEmpty());

    game.advance(1000);
    turnToOtherHalf();
    EXPECT_EQ(node("store").position(), (Point{-75.3, 418}));
    EXPECT_EQ(node("store.bucket").position(), (Point{78.4, -4}));
    // By now about 6300 ms have passed since the entry, so the goods become buttons somewhere
    // between 7100 and 7500 ms, well after the shelves could first be turned.
    game.advance(800);
    EXPECT_FALSE(good(4).buttonMode());
    game.advance(400);
    EXPECT_TRUE(good(4).buttonMode());
    EXPECT_EQ(entry(7).scale(), (Point{1, 1}));
    EXPECT_EQ(heard(), std::vector<std::string>(8, "click")) << "seven entries and the shelf button";
}

TEST_F(Shop, AWantedGoodFliesToTheCartAndOnlyItsLandingTicksTheList) {
    enterAndWait(Label::purch5);
    game.tap(good(8));
    EXPECT_THAT(heard(), ElementsAre("click", "peel"));
    game.advance(200);
    // A second tap in mid-flight is refused and must not start another flight or tick the list
    // early.
    game.tap(good(8));
    EXPECT_THAT(heard(), ElementsAre("click", "noobj")) << "still in flight";
    EXPECT_EQ(entry(3).child("yes_mcc").alpha(), 0);

    game.advance(900);
    EXPECT_THAT(heard(), ElementsAre("starMc"));
    EXPECT_FALSE(good(8).visible());
    // The good and the bucket are both children of store, so their positions can be compared
    // directly.
    EXPECT_EQ(good(8).position(), (node("store.bucket").position() + Point{50, 50}));
    // Good 8 lies in the group 7 to 9, which is why the third item and the third entry change.
    EXPECT_TRUE(node("store.bucket.item3").visible());
    EXPECT_EQ(entry(3).child("yes_mcc").alpha(), 1);
    EXPECT_EQ(entry(3).child("item").alpha(), 0.58);
}

TEST_F(Shop, TheCrossJumpsToTheLatestDecoy) {
    enterAndWait(Label::purch5);
    for (const int decoy : {22, 28}) {
        game.tap(good(decoy));
        EXPECT_THAT(heard(), ElementsAre("wrong"));
        EXPECT_EQ(node("store.cMc").position(), good(decoy).position());
        // The cross clip had passed frame 2 for the first decoy, so a low frame here shows that it
        // started over for the second.
        EXPECT_LE(clip("store.cMc").currentFrame(), 2);
        game.advance(300);
        EXPECT_GT(clip("store.cMc").currentFrame(), 2);
    }
}

TEST_F(Shop, AGoodOfABoughtGroupShakesLongerForEveryTap) {
    enterAndWait(Label::purch5);
    // Buying good 1 closes its whole group, so good 2 is no longer wanted although it stays on the
    // shelf.
    game.tap(good(1));
    game.advance(1100);
    for (const int taps : {1, 5}) {
        heard();
        const Point before = good(2).position();
        for (int tap = 0; tap < taps; ++tap) {
            game.tap(good(2));
            EXPECT_THAT(heard(), ElementsAre("click", "noobj"));
        }
        // The count starts at the number of taps and has to end at ten ticks per tap plus one: 11
        // for a single tap, 51 for five. Quick taps therefore add up instead of restarting the
        // shake.
        int ticks = taps;
        for (RestWatch watch; !watch.atRest(good(2).position()); ++ticks) {
            // Shakes may also grow wider with the taps: one tap keeps the good within 8 units of
            // its place, five within 70.
            EXPECT_LT(distance(good(2).position(), before), taps == 1 ? 8 : 70);
            game.advanceTicks(1);
        }
        EXPECT_EQ(ticks, taps * 10 + 1);
    }
    EXPECT_TRUE(good(2).visible());
}

TEST_F(Shop, TheSeventhGoodEndsTheShoppingAndASecondVisitStartsAfresh) {
    for (int visit = 0; visit < 2; ++visit) {
        enterAndWait(Label::purch3);
        EXPECT_FALSE(node("store.bucket.item1").visible());
        for (const int number : firstGoodOfEntry) {
            // Waiting before the purchase, not after it, lets the previous flight land and leaves
            // the seventh still under way when the loop ends.
            game.advance(1100);
            buy(number);
        }
        heard();
        // With the last wanted good in the air, another good and a decoy are tapped. The list
        // below holds just the landing and the closing sound, so both taps were ignored.
        game.tap(good(20));
        game.tap(good(22));
        game.advance(1100);
        EXPECT_THAT(heard(), ElementsAre("starMc", "effects"));
        EXPECT_TRUE(root.stop_mc().visible());
        EXPECT_FALSE(node("bt1").visible() || node("bt2").visible());

        game.advance(2000);
        EXPECT_EQ(node("panel").y(), 1000);
        game.tap({1169, 660});
        EXPECT_EQ(root.currentLabel(), Label::purch4);
    }
}

TEST_F(Shop, LeavingTheWaffleShopWhileAGoodStillFliesHarmsNothing) {
    enterAndWait(Label::bg11);
    for (const int number : {4, 12, 16, 1, 7}) {
        buy(number);
        game.advance(1100);
    }
    buy(10);
    // The last two purchases get 900 ms instead of 1100, so good 19, which completes the list, has
    // not landed when the player leaves.
    game.advance(900);
    buy(19);
    game.advance(900);
    ASSERT_TRUE(good(19).visible());
    game.tap({1270, 660});
    ASSERT_EQ(root.currentLabel(), Label::bg12);

    heard();
    // Three seconds outlast the flight. A landing that still acted would be heard here or would
    // show stop_mc on the new screen.
    game.advance(3000);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_FALSE(root.stop_mc().visible());
    EXPECT_TRUE(player.playTo(Label::bg13)) << player.trouble();
}

TEST_F(Shop, EveryListMatchesItsShelvesItsCartAndItsCheckout) {
    std::set<std::vector<std::string>> lists;
    for (const Label label : shopOfRecipe) {
        SCOPED_TRACE(nameOf(label));
        const ShopCopy& copy = *findShop(label);
        enter(label);
        std::vector<std::string> list;
        for (int number = 1; number <= 7; ++number) {
            list.push_back(goodIn(entry(number)));
        }
        // insert() reports false in second when an equal list is already in the set, so two
        // recipes sharing a list fail here.
        EXPECT_TRUE(lists.insert(list).second) << "each recipe has a list of its own";
        std::set<std::string> kinds;
        for (int number = 1; number <= copy.goodCount; ++number) {
            kinds.insert(goodIn(good(number)));
            if (number <= 21) {
                // The index of the first larger number is the group counted from 1. For good 11
                // that is the 12 at index 4, so group 4 and list.at(3); for good 21 nothing is
                // larger, so the end gives 7 and list.at(6).
                const auto group =
                    std::ranges::upper_bound(firstGoodOfEntry, number) - firstGoodOfEntry.begin();
                EXPECT_EQ(goodIn(good(number)), list.at(group - 1));
            }
        }
        // Seven wanted kinds plus one per decoy: a shop with 28 goods needs 7 + 28 - 21 = 14
        // different ones.
        EXPECT_EQ(std::ssize(kinds), 7 + copy.goodCount - 21) << "no decoy looks like another good";

        enter(copy.next);
        const Node& cart = node("mcc").child(findCheckout(copy.next)->till.cart);
        for (int number = 1; number <= 7; ++number) {
            EXPECT_EQ(goodIn(cart.child("item" + std::to_string(number))), list.at(number - 1));
        }
        ASSERT_TRUE(player.playUntil([&] { return clip("mcc").currentFrame() == 2; }));
        std::vector<std::string> unpacked;
        for (int place = 1; place <= 10; ++place) {
            unpacked.push_back(goodIn(node("mcc.s" + std::to_string(place))));
        }
        // Ten places hold the seven listed goods in some order, and what lies in the other three
        // is left open.
        EXPECT_THAT(unpacked, testing::IsSupersetOf(list));
    }
}

}  // namespace
}  // namespace whisk
