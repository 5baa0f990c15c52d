/*
 * Lays out one card per recipe by comparing it with levNum, and lets the player browse them and
 * enter a recipe. The position of a card is the only record of which one is in view: browse()
 * looks for the card at that x, slides it out and brings its neighbour in. Locked cards can be
 * browsed to but have no press handler.
 */
#include "shell/level_select_screen.h"

#include "services/rating/rate_box_example.h"
#include "shell/game_root.h"
#include "shell/services.h"

namespace whisk {
namespace {

// Where a card stands: in view, or parked because it comes before or after the one in view.
constexpr double inView = 640;
// Earlier cards wait at the larger x, so browsing forward moves the cards towards larger x.
constexpr double parkedBefore = 1600;
constexpr double parkedAfter = -600;
constexpr double slideSeconds = 0.5;

enum CardFrame { locked = 1, current, done };

}  // namespace

LevelSelectScreen::LevelSelectScreen(GameRoot& root) : Screen(root) {
    open("levelpage");
    ++root_.countPlay;
    if (const auto& rateBox = root_.services().rateBox) {
        // The count was raised just above, so the button can first show on the third visit, title
        // and carousel taken together.
        view().child("rateus_btn").setVisible(root_.countPlay > 2 && !rateBox->didRateCurrentVersion());
    }

    Node& next = view().child("aat1");
    Node& previous = view().child("aat2");
    next.makeButton();
    previous.makeButton();
    scope_.listen(next, events::press, this, &LevelSelectScreen::aatFun1);
    scope_.listen(previous, events::press, this, &LevelSelectScreen::aatFun2);
    next.setVisible(root_.levNum < recipeCount);
    previous.setVisible(root_.levNum > 1);

    layOutCards();
    root_.moreBtn().show();
}

Clip& LevelSelectScreen::card(int recipe) const {
    return view().clip("level" + std::to_string(recipe));
}

void LevelSelectScreen::layOutCards() {
    for (int recipe = 1; recipe <= recipeCount; ++recipe) {
        Clip& clip = card(recipe);
        if (recipe > root_.levNum) {
            clip.gotoAndStop(locked);
            clip.setX(parkedAfter);
            continue;
        }
        clip.gotoAndStop(recipe == root_.levNum ? current : done);
        clip.setX(recipe == root_.levNum ? inView : parkedBefore);
        clip.makeButton();
        scope_.listen(clip, events::press, [this, recipe](Event&) { playFunm1(recipe); });
    }
}

void LevelSelectScreen::browse(int direction) {
    const bool forward = direction > 0;
    // In the frame in which a slide starts, the card that leaves still stands in view.
    for (int recipe = 1; recipe <= recipeCount && !slide_.active(); ++recipe) {
        const int coming = recipe + direction;
        // The exact comparison passes over cards that are parked or in mid-slide.
        if (card(recipe).x() == inView && coming >= 1 && coming <= recipeCount) {
            scope_.tween(card(recipe), {.x = forward ? parkedBefore : parkedAfter, .seconds = slideSeconds});
            // Both tweens last equally long, so the handle of the incoming one stands for the
            // whole slide.
            slide_ = scope_.tween(card(coming), {.x = inView, .seconds = slideSeconds});
            // The pressed arrow goes at the end of the row: forward from 6 brings 7 and hides
            // aat1, back from 2 brings 1 and hides aat2.
            view().child(forward ? "aat1" : "aat2").setVisible(coming != 1 && coming != recipeCount);
            break;
        }
    }
    view().child(forward ? "aat2" : "aat1").show();
    root_.playSound(Sound::appear1);
}

void LevelSelectScreen::playFunm1(int recipe) {
    root_.playSound(Sound::starMc);
    root_.playFade();
    // The change of screen is deferred, so this object still exists for the call below.
    root_.jumpTo(shopOfRecipe.at(recipe - 1));
    root_.changeMusic(cues::recipeStart);
}

}  // namespace whisk
