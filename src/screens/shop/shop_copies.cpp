/*
 * Holds two constant tables, one row per recipe, with what differs between the shops and between
 * the checkouts, and finds a row by its label. A shop's next label is the label of the checkout in
 * the same row, so the two tables chain the screens of a recipe together.
 */
#include "screens/shop/shop_copies.h"

#include <algorithm>

namespace whisk {
namespace {

using enum Label;

// Fields that a row leaves out take the defaults of ShopCopy; only recipe 5 sets its own. The
// number of rows has to match recipeCount: too few would still compile and leave blank rows at the
// end.
constexpr std::array<ShopCopy, recipeCount> shops{{
    {.label = purch5, .recipe = 1, .next = purch6},
    {.label = purch3, .recipe = 2, .next = purch4},
    {.label = purch1, .recipe = 3, .next = purch2},
    {.label = bg21, .recipe = 4, .next = bg22},
    {.label = bg11,
     .recipe = 5,
     .next = bg12,
     .storeY = 384,
     .goodCount = 35,
     .endDelay = 500,
     .nextButton = "next_bt"},
    {.label = purch7, .recipe = 6, .next = purch8},
    {.label = purch9, .recipe = 7, .next = purch10},
}};

// Without whileCarried the way to the counter is silent until the good arrives, and the hand is
// not turned at any of its three places.
constexpr TillStyle usualTill{.cart = "bucket2",
                              .atCart = {.position = {-335, 31}},
                              .atCounter = {.position = {154, -250}},
                              .atBag = {.position = {-246, -274}},
                              .onCounter = Sound::objectPut};

// Here moves towards the counter sound as well, and the hand is turned by 60 while it points at
// the counter.
constexpr TillStyle waffleTill{.cart = "bucket",
                               .atCart = {.position = {-300, -37}},
                               .atCounter = {.position = {220, -250}, .rotation = 60},
                               .atBag = {.position = {-246, -306}},
                               .whileCarried = Sound::objectPut,
                               .onCounter = Sound::peel};

// A next label has to agree with the screen that follows this recipe's checkout, since the
// checkout jumps to it unchecked.
constexpr std::array<CheckoutCopy, recipeCount> checkouts{{
    {.label = purch6, .symbol = "asfgdshgfhjtgjuuyhgcopy4_2529", .next = Lev5, .till = usualTill},
    {.label = purch4, .symbol = "asfgdshgfhjtgjuuyhgcopy2_2495", .next = Lev4, .till = usualTill},
    {.label = purch2, .symbol = "asfgdshgfhjtgjuuyhgcopy_2460", .next = Lev3, .till = usualTill},
    {.label = bg22, .symbol = "asfgdshgfhjtgjuuyhg_1430", .next = bg23, .till = usualTill},
    {.label = bg12, .symbol = "Symbol76_998", .next = bg13, .till = waffleTill},
    {.label = purch8, .symbol = "asfgdshgfhjtgjuuyhgcopy3_2577", .next = bg41, .till = usualTill},
    {.label = purch10, .symbol = "asfgdshgfhjtgjuuyhgcopy6_2612", .next = bg51, .till = usualTill},
}};

template <class Copy>
const Copy* findIn(const std::array<Copy, recipeCount>& table, Label label) {
    // Labels are expected to be unique within a table, as the first match wins. The result points
    // into a constexpr table and stays valid for the whole run.
    const auto found = std::ranges::find(table, label, &Copy::label);
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

const ShopCopy* findShop(Label label) {
    return findIn(shops, label);
}

const CheckoutCopy* findCheckout(Label label) {
    return findIn(checkouts, label);
}

}  // namespace whisk
