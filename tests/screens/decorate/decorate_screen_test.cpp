/*
 * Plays the decorating screens through their buttons and judges them by the frames of the layers,
 * by pixels and by the sounds asked for. The EveryDish tests run once for each recipe, with that
 * recipe's table row as the source of what to expect. A round goes from laying items, tab by tab,
 * through the done button and the bites to the next button. The DecorateScreen tests at the end
 * cover single cases of touch, timing and drawing, each on one screen.
 */
#include <gmock/gmock.h>

#include "decorating.h"

namespace whisk {
namespace {

using testing::Each;
using testing::ElementsAre;
using Pixels = std::vector<std::uint32_t>;

class EveryDish : public testing::TestWithParam<int> {
protected:
    // Recipes count from 1, rows from 0. The row must be declared before the game, which takes its
    // label from it.
    const DecorateRow& row = decorateRows()[GetParam() - 1];
    // A small window keeps the many pictures of these tests quick.
    Decorating game{row.label, {.width = 320, .height = 192}};
};

// Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Recipe, EveryDish, testing::Range(1, recipeCount + 1),
                         testing::PrintToStringParamName());

TEST_P(EveryDish, EachTabLaysReplacesAndClearsOnlyItsOwnItem) {
    for (int tab = 1; tab <= row.tabs(); ++tab) {
        EXPECT_THAT(game.laid(tab), Each(0));
        // The first tab is already open on arrival.
        if (tab > 1) {
            game.chooseTab(tab);
        }
        game.chooseItem(1);
        // Item 14 takes the place of item 1. Item 15 is locked, so the tap on it must leave 14
        // where it is.
        game.chooseItem(14);
        game.chooseItem(15);
    }
    game.tap(game.view().child("panMc.clearBtn"));
    for (int tab = 1; tab <= row.tabs(); ++tab) {
        // The last tab was open when the clear button was tapped, so it alone is empty.
        EXPECT_THAT(game.laid(tab), Each(tab == row.tabs() ? 0 : 14)) << "tab " << tab << "; 15 is locked";
    }
}

TEST_P(EveryDish, TheTilesFillTheScrollRanges) {
    const auto expectFilled = [](const Node& last, double bottom) {
        const Rect window = last.parent()->parent()->window().value();
        // The space below the last tile once its gallery is scrolled as far up as it goes. With a
        // window ending at 600, a range down to -400 and a tile ending at 980, the tile comes to
        // 580 and the gap is 20. Up to 2 may be cut off, and less than 30 may stay blank.
        const double gap = window.bottom() - (bottom + last.y() + last.bounds().bottom());
        EXPECT_THAT(gap, testing::AllOf(testing::Ge(-2), testing::Lt(30))) << last.name();
    };
    expectFilled(game.item(row.items), row.panelBottom);
    expectFilled(game.view().child(fmt::format("icon1.icon2.ic{}", row.tabs())), row.stripBottom);
    EXPECT_EQ(game.view().clip("panMc.pann").totalFrames(), row.tabs());
}

/// How many pixels differ by more than a shade.
int clearlyDifferent(const Pixels& a, const Pixels& b) {
    constexpr int shade = 48;  // of 255, in one channel
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Compares the three lower bytes and leaves out the top one. The conversion to int keeps a
        // difference from wrapping round below zero, and the break counts a pixel once however
        // many channels differ. Both pictures must have the same size.
        for (int shift = 0; a[i] != b[i] && shift < 24; shift += 8) {
            if (std::abs(int(a[i] >> shift & 0xff) - int(b[i] >> shift & 0xff)) > shade) {
                ++count;
                break;
            }
        }
    }
    return count;
}

TEST_P(EveryDish, NoTwoItemsOfATabLookAlikeOnTheDish) {
    // Pixels of this small window; on the stage, a patch of 40 by 40.
    constexpr int glance = 100;
    // The first picture is taken anew for each tab, because the last item of the tab before is
    // still on the dish.
    for (const auto& paths : row.layers) {
        // Item 0 is none.
        std::vector<Pixels> pictures{game.picture().pixels};
        for (int item = 1; item <= row.items; ++item) {
            // Sets the frame directly instead of tapping, so locked items are compared as well.
            game.layer(paths.back()).gotoAndStop(item);
            const Pixels& picture = pictures.emplace_back(game.picture().pixels);
            for (int other = 0; other < item; ++other) {
                EXPECT_GE(clearlyDifferent(picture, pictures[other]), glance)
                    << paths.back() << ", items " << item << " and " << other;
            }
        }
    }
}

TEST_P(EveryDish, EveryBiteTakesWhatTheHintPointsAtUntilOnlyTheCrockeryIsLeft) {
    Node& biteArea = game.view().child("decoMc.htMc");
    Node& eaten = game.view().child("decoMc").child(row.maskedClip);
    // Tells whether the dish is to be seen at a point, by comparing its pixel with the dish shown
    // and hidden. The bite area is made transparent first, so that the hint drawn over the dish
    // does not count; its alpha is not put back.
    const auto showsAt = [&](Point onStage) {
        const auto pixel = [&] {
            // The window is a quarter of the stage each way: the point (640, 400) is column 160 of
            // row 100, which is pixel 100 * 320 + 160 = 32160.
            return game.picture().pixels[int(onStage.y / 4) * 320 + int(onStage.x / 4)];
        };
        biteArea.setAlpha(0);
        const auto with = pixel();
        eaten.hide();
        const auto without = pixel();
        eaten.show();
        return with != without;
    };
    // The pictures of one layer all have the same box, so one item of each tab stands for them all.
    const auto layOneOfEach = [&](bool laid) {
        for (const auto& paths : row.layers) {
            Clip& layer = game.layer(paths.back());
            if (laid) {
                layer.gotoAndStop(1);
            } else {
                // The frame "end" is the empty one, which laid() reports as 0.
                layer.gotoAndStop("end");
            }
        }
    };
    layOneOfEach(true);
    // Grown by one to allow for rounding at the edges.
    const Rect area = biteArea.stageBounds().grown(1);
    const Rect dish = eaten.stageBounds();
    EXPECT_TRUE(area.contains({dish.x, dish.y}) && area.contains({dish.right(), dish.bottom()}))
        << "the bite area covers the dish and all that is on it";
    // The bites are tried on the bare dish, so that no item can stand in for it under the hint.
    layOneOfEach(false);

    game.tap(game.view().child("done_bt"));
    game.advance(900);
    for (int bite = 1; bite <= row.bites; ++bite) {
        ASSERT_TRUE(biteArea.visible()) << "bite " << bite;
        // Read again for each bite, while the hint for that bite is up.
        const Point tip = biteArea.child("hint.tip").toStage();
        EXPECT_TRUE(showsAt(tip)) << "bite " << bite;
        game.tap(tip);
        game.advance(600);
        EXPECT_FALSE(showsAt(tip)) << "bite " << bite;
    }
    EXPECT_FALSE(biteArea.visible());
    EXPECT_EQ(game.fake().audio.timesPlayed(Sound::eat), row.bites);

    // Whatever had been laid on the dish went with it, and the rest stays.
    game.advance(3000);
    for (const auto& paths : row.layers) {
        const Pixels before = game.picture().pixels;
        Clip& layer = game.layer(paths.back());
        layer.gotoAndStop(1);
        // A layer inside the eaten clip must have vanished with it, so laying an item there
        // changes nothing. A layer outside it must still show the item.
        EXPECT_EQ(game.picture().pixels == before, eaten.contains(layer)) << paths.back();
    }
}

TEST_P(EveryDish, TheNextButtonOpensTheFollowingCard) {
    // The number afterwards has to come from the recipe and not from counting on: after recipe 2
    // it is 3, whatever stood here. After the last recipe it goes back to 1.
    game.root().levNum = 7;
    game.root().onevar = true;
    game.eatUp();
    game.tap(game.view().child("nxtBtn"));
    const bool last = row.recipe == recipeCount;
    EXPECT_EQ(game.root().currentLabel(), last ? Label::playpage : Label::empty);
    EXPECT_EQ(game.root().levNum, last ? 1 : row.recipe + 1);
    EXPECT_EQ(game.fake().audio.musicPlays.back(), (FakeAudio::Play{"bgSound", 1000, 0, last ? 1 : 0.3}));
}

TEST_P(EveryDish, ThePlayerDecoratesAndEatsItByTouchAndByMouse) {
    for (const InputStyle style : {InputStyle::touch, InputStyle::mouse}) {
        // The second style starts on the same game, after the first has been played to the end.
        game.visit(row.label);
        Player player(game, style);
        // The bite area shows once the decorating is done, so this is the moment to look at what
        // the player has laid on every tab.
        ASSERT_TRUE(player.playUntil([&] { return game.view().child("decoMc.htMc").visible(); }))
            << player.trouble();
        for (int tab = 1; tab <= row.tabs(); ++tab) {
            EXPECT_THAT(game.laid(tab), Each(testing::Gt(0))) << "tab " << tab;
        }
        ASSERT_TRUE(player.playTo(row.recipe == recipeCount ? Label::playpage : Label::levelpage))
            << player.trouble();
    }
}

TEST(DecorateScreen, TheNextButtonStartsNoMusicWhileMusicIsOff) {
    Decorating game(Label::deco3);
    // Muted before the meal; the button must still lead on, but without starting the music.
    game.tap(game.root().display().child("toggles.mute_mc"));
    game.eatUp();
    game.tap(game.view().child("nxtBtn"));
    EXPECT_EQ(game.root().currentLabel(), Label::empty);
    EXPECT_EQ(game.fake().audio.music(), "");
}

TEST(DecorateScreen, ADragLaysNothingAndAWobblingTapDoes) {
    Decorating game(Label::deco2);
    const Point second = game.centreOf(game.item(2));
    game.drag(second, second - Point{0, 30}, 3);
    game.advance(500);
    EXPECT_THAT(game.laid(1), ElementsAre(0));

    // The drag has moved the gallery, so the tile must be looked up again.
    const Point moved = game.centreOf(game.item(2));
    game.drag(moved, moved + Point{3, 7}, 2);
    EXPECT_THAT(game.laid(1), ElementsAre(2));

    // Tab 1 is the one already open: choosing it again rewinds its gallery and keeps the item
    // laid.
    game.chooseTab(1);
    EXPECT_EQ(game.view().child("panMc.pann").y(), 0) << "choosing a tab rewinds the panel";
    EXPECT_THAT(game.laid(1), ElementsAre(2));
}

TEST(DecorateScreen, AnImpatientChildNeitherHurriesTheMealNorBringsTheGalleriesBack) {
    Decorating game(Label::bg18);
    const Point tab = game.centreOf(game.view().child("icon1.icon2.ic2"));
    const Point done = game.centreOf(game.view().child("done_bt"));
    const Milliseconds start = game.now();
    // Done twice, then a tab at once, while the galleries may still be on show.
    for (const Point point : {done, done, tab}) {
        game.press(point);
        game.release();
    }
    // Taps on without a pause until the next button has come in from the right. The limit of 10
    // seconds ends the loop if it never does.
    while (game.view().child("nxtBtn").x() > stageRect.width && game.now() < start + 10'000) {
        game.tap({640, 500});
    }
    EXPECT_EQ(game.fake().audio.timesPlayed(Sound::eat), 9);
    // Nine bites at 500 ms each, plus the time before and after them, make 6600 ms. Faster tapping
    // must not shorten that.
    EXPECT_NEAR(game.now() - start, 800 + 9 * 500 + 1000 + 300, 300);
    EXPECT_FALSE(game.view().child("panMc").visible());
}

TEST(DecorateScreen, StandsStillWhileNothingIsTouched) {
    Decorating game(Label::deco1, {.drawEveryFrame = true, .width = 320, .height = 192});
    game.chooseItem(2);
    // This first second lets the effects of the choice run out; the one after it must draw nothing
    // new, even though every frame is asked for.
    game.advance(1000);
    const auto drawn = game.drawnPixels();
    game.advance(1000);
    EXPECT_EQ(game.drawnPixels(), drawn);
}

}  // namespace
}  // namespace whisk
