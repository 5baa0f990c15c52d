// The title, the carousel and the interlude.
#include "shell/shell_fixture.h"

namespace whisk {
namespace {

using testing::ElementsAre;
using Play = FakeAudio::Play;

// Tests tap this point to choose the card in view, and carousel() compares a card's x with it
// exactly, so its signs are meaningful only when the cards have stopped sliding.
constexpr Point cardInView{640, 400};

class Menus : public ShellTest {
protected:
    void openCarousel(int levNum) {
        root().levNum = levNum;
        visit(Label::levelpage);
    }

    /// One sign a card: l is locked, c current, d done; the one in view is a capital. Then the arrows.
    std::string carousel() {
        std::string signs;
        for (int recipe = 1; recipe <= recipeCount; ++recipe) {
            const Clip& card = screen().clip("level" + std::to_string(recipe));
            // Frames 1, 2 and 3 stand for locked, current and done and pick the letter by
            // position. With levNum 4 in view the cards read dddClll.
            signs += (card.x() == cardInView.x ? "LCD" : "lcd")[card.currentFrame() - 1];
        }
        signs += screen().child("aat2").showing() ? " <" : "";
        signs += screen().child("aat1").showing() ? " >" : "";
        return signs;
    }

    void browse(std::string_view arrow, int times) {
        for (int i = 0; i < times; ++i) {
            tap(screen().child(arrow));
            // Lets the slide finish, because an arrow pressed during it moves nothing and the loop
            // would fall short of its count.
            advance(500);
        }
    }
};

TEST(MenusFromTheStart, EitherHandGoesThroughTheTitleAndTheCarouselToTheFirstShopWithMusic) {
    for (const Hand hand : {Hand::finger, Hand::mouse}) {
        ShellGame game({.hand = hand});
        ASSERT_TRUE(game.reach(Label::playpage));
        EXPECT_THAT(game.audio().musicPlays, ElementsAre(Play{.name = "bgSound", .repeats = 1000}));

        game.advanceTicks(1);
        game.tap(game.screen().child("play_btn"));
        ASSERT_TRUE(game.reach(Label::levelpage));
        EXPECT_EQ(game.audio().timesPlayed(Sound::starMc), 2);
        EXPECT_EQ(game.audio().music(), "bgSound");

        game.tap(cardInView);
        EXPECT_EQ(game.root().currentLabel(), Label::purch5);
        EXPECT_EQ(game.audio().music(), "bgSound1");
        // The shop's tune differs from the toggle's way of starting one: 50 repeats at volume 0.3.
        EXPECT_EQ(game.audio().musicPlays.back(), (Play{.name = "bgSound1", .repeats = 50, .volume = 0.3}));
    }
}

TEST_F(Menus, TheCarouselOpensOnTheCurrentCardAndTheTitleLocksTheOthersAgain) {
    openCarousel(4);
    EXPECT_EQ(carousel(), "dddClll < >");
    openCarousel(7);
    EXPECT_EQ(carousel(), "ddddddC <");
    // Passing the title sets the progress back: after levNum 7 the carousel opens on the first
    // card with the other six locked.
    visit(Label::playpage);
    visit(Label::levelpage);
    EXPECT_EQ(carousel(), "Cllllll >");
}

TEST_F(Menus, EveryCardCanBeLookedAtButALockedOneStartsNothing) {
    openCarousel(2);
    // Five steps lead from card 2 to card 7, where the right arrow disappears. The six steps back
    // end on card 1, which is done rather than current and still opens the shop.
    browse("aat1", 5);
    EXPECT_EQ(carousel(), "dcllllL <");
    tap(cardInView);
    ASSERT_EQ(root().currentLabel(), Label::levelpage);

    browse("aat2", 6);
    EXPECT_EQ(carousel(), "Dclllll >");
    tap(cardInView);
    EXPECT_EQ(root().currentLabel(), Label::purch5);
}

TEST_F(Menus, AnArrowPressedWhileTheCardsSlideOnlySounds) {
    openCarousel(1);
    tap(screen().child("aat1"));
    // 200 ms is still within the slide, so the next press leaves card 2 in view, yet appear1 is
    // heard for both presses.
    advance(200);
    browse("aat1", 1);
    EXPECT_EQ(carousel(), "cLlllll < >");
    EXPECT_EQ(audio().timesPlayed(Sound::appear1), 2);
}

TEST_F(Menus, BothArrowsPressedInOneFrameBringOnlyOneCard) {
    openCarousel(3);
    // No time passes between the two presses, so both fall into one frame. The first one counts:
    // the view goes from card 3 to card 4 and not back.
    press(centreOf(screen().child("aat1")));
    press(centreOf(screen().child("aat2")));
    advance(1000);
    EXPECT_EQ(carousel(), "ddcLlll < >");
}

TEST_F(Menus, TheInterludeLastsAHundredFramesAndEndsOnTheNewCard) {
    root().levNum = 3;
    visit(Label::empty);
    // visit has already run one tick, so this makes 98 and the interlude still stands; two more
    // bring the count to 100 and the carousel, with card 3 as the current one.
    advanceTicks(97);
    EXPECT_EQ(root().currentLabel(), Label::empty);
    advanceTicks(2);
    ASSERT_EQ(root().currentLabel(), Label::levelpage);
    EXPECT_EQ(carousel(), "ddCllll < >");
}

}  // namespace
}  // namespace whisk
