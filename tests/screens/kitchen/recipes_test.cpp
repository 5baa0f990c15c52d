// Plays each kitchen from its card by following the hints. A row that names a missing child, frame or step
// throws when it fires, so seeing every row fire holds the tables against the artwork.
#include "screens/kitchen/recipes/recipes.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "screens/kitchen/kitchen_screen.h"
#include "support/clip_tables.h"
#include "support/player/player.h"
#include "support/player/sight.h"

namespace whisk {
namespace {

using testing::IsEmpty;

/// The offers of one stage after another: "5: 47 14 39/14" is stage 5 with hint frames 47 and 14, then 39
/// while the cursor shows frame 14.
using Chain = std::vector<std::string>;

// One kitchen's run: the card that leads to it, its screen and the offers expected there. The
// unnamed namespace keeps this type apart from the Course of the chain tests.
struct Course {
    int card;
    Label kitchen;
    Chain chain;
};

// Stages stand in the order of play, not of number: the kitchen of card 3 starts on stage 21 and
// goes from 5 to 7. A lone 1 is a prompt without a hint, noted once however often it is tapped.
// Stage 9 of card 2 makes the same round three times, so its string is put together from three
// pieces.
const std::vector<Course> courses{
    {1,
     Label::Lev5,
     {
         "1: 2 36/2 3 37/3",
         "2: 4 36/4 5 37/5",
         "3: 6 38/6 7 38/7 8 38/8 9 38/9",
         "4: 10 38/10 11 38/11 12 38/12 13 38/13",
         "5: 47 14 39/14 48 49 50 14/35",
         "6: 15 40/15 16 40/16",
         "7: 17 36/17 18 37/18",
         "8: 19 36/19 20 37/20",
         "9: 21 41/21 22 41/22 23 41/23",
         "10: 24 42/24 25 42/25 24 42/24",
         "11: 51 26 43/26 52 53 54 55 56 63/36",
         "12: 27 36/27 28 37/28",
         "13: 57 29 67/29 58 59 60 61 62 63/37 69 63/38",
         "14: 30 65/30 31 66/31 1",
     }},
    {2,
     Label::Lev4,
     {
         "1: 2 25/2 3 26/3",
         "2: 4 27/4 5 27/5 6 27/6",
         "3: 7 28/7 7 28/7 8 28/8 29/25",
         "4: 9 30/9",
         "5: 10 31/10 11 31/11 12 31/12 13 31/13",
         "6: 14 31/14 15 31/15 16 31/16 17 31/17",
         "7: 18 31/18 19 31/19 20 31/20 21 31/21",
         "8: 22 32/22 33/26 34/27",
         ("9: 36 23 42/23 37 38 39 40 41 43/28"
          " 23 42/23 37 38 39 40 41 43/28"
          " 23 42/23 37 38 39 40 41 43/28"),
         "10: 45 47/30 46 47/31 45 47/30 46 47/31 45 47/30 46 47/32",
         "11: 49 53/33 50 54/34 51 53/35 52 53/36 1",
     }},
    {3,
     Label::Lev3,
     {
         "21: 1",
         "1: 2 4/2 3 5/3",
         "2: 6 7 8/4 9 10 11 7/5",
         "3: 13 18/7 14 18/8 15 18/9",
         "4: 16 18/10 17 18/11 31 20 21 22/12",
         "5: 24 22 25/13 26 27 28 29/14 1",
         "7: 2 4/16 3 5/17",
         "8: 33 34 39/19 35 36 37 38/20",
         "9: 41 46/22 42 46/23",
         "10: 43 46/24 44 46/25 45 46/26 31 20 21 22/27",
         "11: 24 22 25/13 26 27 28 29/14 1",
         "13: 2 4/29 3 5/30",
         "14: 48 51/32 49 51/33 50 51/34",
         "15: 53 59/36 54 59/37",
         "16: 55 59/38 56 59/39",
         "17: 57 59/40 58 59/41 31 20 21 22/42",
         "18: 24 22 25/13 26 27 28 29/14",
         "19: 1 67 68/49",
         "20: 61 65/44 62 65/45 63 65/46 64 65/47 1",
     }},
};

/// Strikes each item, cursor frame, button, step and clip of a recipe off a list as its row fires.
class RowWatch {
public:
    // Works on its own copy, since a hook is put into each script and the recipe that was passed
    // in must stay as it is. The hooks hold `this` and references to the copied rules, so the
    // object must stay where it is, with its rule lists unchanged, for as long as the recipe is
    // played.
    explicit RowWatch(const KitchenRecipe& watched) : recipe(watched) {
        for (PickRule& rule : recipe.picks) {
            watch(rule.does, "pick of", rule.items,
                  [](Kitchen& kitchen) { return kitchen.part(Kitchen::pickedItem).name(); });
        }
        // A drop is known by the cursor frame at the moment it fires. A rule that carries 2 and 3
        // is entered as "drop of 2" and "drop of 3", and both have to happen.
        for (DropRule& rule : recipe.drops) {
            watch(rule.does, "drop of", rule.carried,
                  [](Kitchen& kitchen) { return kitchen.cursor().frame(); });
        }
        for (ButtonRule& rule : recipe.buttons) {
            // A button without hints counts once under its name. One with hints has to be pressed
            // under each of them, and the arrow's frame tells which one it was.
            if (rule.hints.empty()) {
                watch(rule.does, "button", std::vector{rule.name}, [&rule](Kitchen&) { return rule.name; });
            } else {
                watch(rule.does, rule.name, rule.hints,
                      [](Kitchen& kitchen) { return kitchen.arrow().currentFrame(); });
            }
        }
        for (StepRule& rule : recipe.steps) {
            watch(rule.does, "step", std::vector{rule.step.value()},
                  [&rule](Kitchen&) { return rule.step.value(); });
        }
    }

    /// A clip's row counts as fired once the artwork has placed its symbol.
    void watchClips(Scope& scope) {
        for (const StepClip<StepId>& row : recipe.clips) {
            // Here the bare symbol is the key. Two rows for one symbol share an entry, and one
            // placement strikes off both.
            unfired.emplace(row.symbol);
            scope.bind(row.symbol, [this](Clip& clip) { unfired.erase(clip.symbol()); });
        }
    }

    // The screen has to be built from this copy; played from the original, no row would be struck
    // off.
    KitchenRecipe recipe;
    // What is left at the end names the rows that did not fire.
    std::set<std::string> unfired;

private:
    // Enters a key for each case of one rule and hooks its script. `keyNow` works out, when the
    // script runs, which of those keys has just been met.
    template <class Keys, class KeyNow>
    void watch(Script& script, std::string_view kind, const Keys& keys, KeyNow keyNow) {
        // A key that is already listed would belong to two rules, and the firing of one would hide
        // that the other never did.
        for (const auto& key : keys) {
            EXPECT_TRUE(unfired.insert(fmt::format("{} {}", kind, key)).second)
                << kind << " " << key << " twice";
        }
        // Put in front of the rule's own actions, because these may change the cursor or the arrow
        // from which the key is read. The lambda copies the view `kind`, not its text, which lives
        // in a literal or in the recipe.
        script.insert(script.begin(), [=, this](Kitchen& kitchen) {
            unfired.erase(fmt::format("{} {}", kind, keyNow(kitchen)));
        });
    }
};

// Adds one offer to the chain and opens a new entry when the stage differs from that of the last
// one. A stage that comes back later therefore gets a second entry.
void noteOffer(Clip& view, const KitchenRecipe& recipe, Chain& chain) {
    // The colon belongs to the comparison: without it, stage 1 would be taken for a continuation
    // of stage 11.
    const std::string stage = fmt::format("{}:", view.clip(recipe.kitchenClip).currentFrame());
    if (chain.empty() || !chain.back().starts_with(stage)) {
        chain.push_back(stage);
    }
    const int hint = view.clip("arrow").currentFrame();
    // A prompt of a stage's own, such as the banana's, is tapped for as long as it shows.
    if (hint == Kitchen::noHint && chain.back().ends_with(" 1")) {
        return;
    }
    chain.back() += fmt::format(" {}", hint);
    // The part after the slash is left out with an empty cursor: hint 4 alone gives " 4", and hint
    // 36 with cursor frame 4 gives " 36/4".
    if (const int carried = view.clip("dragMc").currentFrame(); carried != CarriedCursor::nothing) {
        chain.back() += fmt::format("/{}", carried);
    }
}

/// What is offered must be large enough for a small finger, and so far from where it is to go that the touch
/// which picks it cannot drop it as well.
class LayoutWatch {
public:
    // Keeps a reference, so the recipe must outlive the watch.
    explicit LayoutWatch(const KitchenRecipe& recipe) : recipe_(recipe) {}

    // Has to be called at each offer in turn: a look with an empty cursor remembers where the
    // offered thing lies, and the next one, with the thing carried, compares that place with the
    // target.
    void look(Clip& view) {
        if (view.clip("dragMc").currentFrame() == CarriedCursor::nothing) {
            expectLargeOffer(*view.stage());
        } else {
            expectClearOfTarget(view);
        }
    }

private:
    void expectLargeOffer(Stage& stage) {
        // A little under 120, since a thing may be offered just before its zoom has ended.
        constexpr double leastSide = 115;
        // Without a hint nothing is remembered, and the carry that follows is then not judged.
        offered_ = {};
        if (const std::optional<Point> tip = hintTip(stage)) {
            // A hint must point at something that can be touched, as the result is used without a
            // test for null.
            const Node& offer = *stage.targetAt(*tip);
            offered_ = offer.stageBounds();
            EXPECT_GE(std::min(offered_->width, offered_->height), leastSide) << offer.name();
        }
    }

    void expectClearOfTarget(Clip& view) {
        // Taking the place out leaves none behind, so a second offer during the same carry is not
        // measured against it again.
        const std::optional<Rect> picked = std::exchange(offered_, {});
        const int carried = view.clip("dragMc").currentFrame();
        // A finger may take the thing by its edge, which puts the cursor's hit area half its width
        // beyond the bounds.
        const double reach = view.child("dragMc.hitMc").width() / 2;
        for (const DropRule& rule : recipe_.drops) {
            if (picked && std::ranges::count(rule.carried, carried) > 0) {
                // The drop area is a child of the view itself, while the other targets lie within
                // the kitchen clip.
                const Node& holder = rule.onto == dropArea ? view : view.clip(recipe_.kitchenClip);
                EXPECT_FALSE(picked->grown(reach).intersects(holder.child(rule.onto).stageBounds()))
                    << "cursor frame " << carried << " starts on " << rule.onto;
            }
        }
    }

    const KitchenRecipe& recipe_;
    std::optional<Rect> offered_;
};

class Kitchens : public testing::TestWithParam<Course> {
protected:
    // Plays one kitchen from its card to the screen after it, then compares the offers with the
    // course and looks for rows that did not fire.
    void cook(InputStyle style) {
        const Course& course = GetParam();
        // Declared before the game, so it is destroyed after it: the screen and its scripts use
        // this recipe to the end.
        RowWatch rows(*findKitchen(course.kitchen));
        // The course's kitchen alone gets the watched recipe; the other screens are made as usual.
        TestGame game({}, [&](GameRoot& root, Label label) -> std::unique_ptr<Screen> {
            return label == course.kitchen ? std::make_unique<KitchenScreen>(root, rows.recipe)
                                           : makeScreen(root, label);
        });
        GameRoot& root = game.game().root();
        Scope scope(game.stage());
        // Bound before play starts, so that no symbol is placed unseen.
        rows.watchClips(scope);
        Player player(game, style);
        ASSERT_TRUE(player.playTo(Label::playpage)) << player.trouble();
        // The player goes by this number on the carousel, so it has to be set before the way to
        // the kitchen begins.
        root.levNum = course.card;
        ASSERT_TRUE(player.playTo(course.kitchen)) << player.trouble();

        Chain chain;
        LayoutWatch layout(rows.recipe);
        // Set once the kitchen is reached, so the offers on the way there stay out of the chain.
        player.onOffer = [&](const Move&) {
            noteOffer(root.screen()->view(), rows.recipe, chain);
            layout.look(root.screen()->view());
        };
        EXPECT_TRUE(player.playTo(rows.recipe.next)) << player.trouble();
        EXPECT_EQ(chain, course.chain);
        EXPECT_THAT(rows.unfired, IsEmpty());
    }
};

// The three styles are held to the same chain, so the way of touching may not change what is
// offered or in which order.
TEST_P(Kitchens, AreCookedThroughEveryRowByADraggingFinger) {
    cook(InputStyle::touch);
}

TEST_P(Kitchens, AreCookedThroughEveryRowByTaps) {
    cook(InputStyle::taps);
}

TEST_P(Kitchens, AreCookedThroughEveryRowByAMouse) {
    cook(InputStyle::mouse);
}

TEST_P(Kitchens, HaveAMovingPictureForEverySegment) {
    EXPECT_THAT(clipTableFaults(findKitchen(GetParam().kitchen)->clips), IsEmpty());
}

// The cases are named after their kitchens, so two courses may not share one.
INSTANTIATE_TEST_SUITE_P(, Kitchens, testing::ValuesIn(courses),
                         [](const auto& test) { return std::string(nameOf(test.param.kitchen)); });

}  // namespace
}  // namespace whisk
