/*
 * Fits the cycle of offer, carry and drop to four screens by overriding its hooks. Where a screen
 * has several phases, the current frame of the bowl tells them apart, and for the knife of the
 * cream its own frame too, so the frame constants have to agree with the stop frames in the rows.
 * The screens go on in their own ways: by a tap, by listening again with the knife still on the
 * pointer, or by calling stepDone() where no clip does.
 */
#include "screens/kitchen/preparation/waffle_rules.h"

#include "screens/kitchen/table_words.h"
#include "shell/game_root.h"

namespace whisk {
namespace {

namespace batter {
constexpr int eggs = 3;
constexpr int knife = 8;
constexpr int pickedFrame = 2;
// Lies between the bowl's last two stops, 518 and 616, so only the whisked batter gets past it.
constexpr int mixedFrame = 600;
constexpr double bowlAwayX = -500;
constexpr Point handFromPanel{1000, -100};
constexpr int lastCutFrame = 12;
// Of the board inside its holder.
constexpr double boardAwayX = 900;
constexpr double boardHomeX = 0.55;
}  // namespace batter

namespace iron {
constexpr int shutFrame = 1;
constexpr int openFrame = 9;
constexpr int filledFrame = 31;
constexpr int readyFrame = 40;
}  // namespace iron

namespace cream {
constexpr int knife = 4;
constexpr int cleanFrame = 1;
constexpr int loadedFrame = 2;
constexpr int waffle = 5;
constexpr int coveredFrame = 4;
constexpr double waffleSlideSeconds = 0.2;
// Of the processor.
constexpr int lidOnFrame = 112;
constexpr int dipFrame = 222;
constexpr int dippedFrame = 247;
constexpr Milliseconds adDelay = 1000;
}  // namespace cream

namespace stack {
constexpr int pipingBag = 2;
constexpr Milliseconds pipingLength = 1500;
}  // namespace stack

}  // namespace

BatterAndBoard::BatterAndBoard(GameRoot& root, const PreparationRow& row)
    : PreparationScreen(root, row), panel_(view().child("panel")), board_(view().clip("panel.bowl1")) {
    park(panel_);
}

void BatterAndBoard::pickedUp() {
    item(str).gotoAndStop(batter::pickedFrame);
    if (str == batter::eggs) {
        item(str).clip("stock").nextFrame();
    } else if (str == batter::knife) {
        repeathj1();
    }
}

void BatterAndBoard::dropTest() {
    if (str != batter::knife) {
        PreparationScreen::dropTest();
    } else if (carriedTouches(board_)) {
        cut();
    }
}

void BatterAndBoard::advance() {
    // The stop at 518 still offers item 7; the one at 616 brings the board and the knife.
    if (bowl().currentFrame() < batter::mixedFrame) {
        PreparationScreen::advance();
        return;
    }
    slideTo(bowl(), {batter::bowlAwayX, bowl().y()});
    slideTo(panel_, placeOf(panel_));
    bringIn({batter::knife}, [this] { offer(batter::knife); });
}

void BatterAndBoard::cut() {
    root_.playSound(Sound::cut1);
    hand_mc().hide();
    // The knife stays on the pointer, and repeathj1() listens again once the board is back.
    // Without this, moves over the board would go on cutting while it slides out.
    stopListening();
    board_.nextFrame();
    // A cut and the return of the board take three frames: counted from 1, the cuts show 3, 6, 9
    // and 12.
    if (board_.currentFrame() >= batter::lastCutFrame) {
        endCarry();
        end();
        return;
    }
    // A slow start leaves time to see the slices fall.
    scope_.tween(board_, {.x = batter::boardAwayX, .ease = Ease::in, .onComplete = [this] { repeathj(); }});
}

void BatterAndBoard::repeathj() {
    board_.nextFrame();
    board_.setX(-batter::boardAwayX);
    slideTo(board_, {batter::boardHomeX, board_.y()}, [this] { repeathj1(); });
}

void BatterAndBoard::repeathj1() {
    showHand(panel_, batter::handFromPanel);
    board_.nextFrame();
    listenForDrop();
}

void WaffleIron::dropTest() {
    if (carriedTouches(bowl())) {
        // Praise comes with the drop, because stepDone() here gives none.
        root_.dreemfun();
        dropIntoBowl();
    }
}

void WaffleIron::stepDone() {
    if (bowl().currentFrame() == iron::openFrame) {
        clickfunck();
    } else {
        clickfunc();
    }
}

void WaffleIron::clickfunc() {
    // The iron goes from 1 by a tap to 9, by the batter to 31, and by two more taps to 40 and 115,
    // where the screen ends.
    switch (bowl().currentFrame()) {
        case iron::shutFrame:
            offerTap("shutLid");
            break;
        case iron::filledFrame:
            offerTap("openLid");
            break;
        case iron::readyFrame:
            offerTap("startButton");
            break;
        default:
            end();
    }
}

void WaffleIron::clickfunck() {
    bringIn({1}, [this] { offer(); });
}

void CreamAndKnife::dropTest() {
    if (str != cream::knife) {
        PreparationScreen::dropTest();
    } else if (dummy_mc->currentFrame() == cream::cleanFrame && carriedTouches(bowl())) {
        endCarry();
        bowl().gotoAndPlay(cream::dipFrame);
    } else if (dummy_mc->currentFrame() == cream::loadedFrame && carriedTouches(item(cream::waffle))) {
        spread();
    }
}

void CreamAndKnife::stepDone() {
    root_.dreemfun();
    // On 112 the lid is on but the processor has yet to run; changeItems() would already bring the
    // knife.
    if (bowl().currentFrame() == cream::lidOnFrame) {
        offerTap("startButton");
    } else {
        changeItems();
    }
}

void CreamAndKnife::advance() {
    if (bowl().currentFrame() < cream::dippedFrame) {
        PreparationScreen::advance();
        return;
    }
    Clip& waffle = item(cream::waffle);
    const auto arrived = [this] { hgj(); };
    // After the second and third dip the waffle is in its place already, and the slide is just a
    // short wait.
    slideTo(waffle, placeOf(waffle), arrived, cream::waffleSlideSeconds);
    reattach(item(cream::knife), cream::loadedFrame);
    bowl().nextFrame();
}

void CreamAndKnife::hgj() {
    // A quick hand has spread it already, and needs the processor again.
    const Clip& knife = item(cream::knife);
    if (knife.visible() && knife.currentFrame() == cream::loadedFrame) {
        pointAt("waffleTop");
    }
}

void CreamAndKnife::spread() {
    root_.playSound(Sound::cut);
    endCarry();
    Clip& waffle = item(cream::waffle);
    waffle.nextFrame();
    // Counted from 1, the waffle shows 2, 3 and 4, so the third spread ends the screen.
    if (waffle.currentFrame() == cream::coveredFrame) {
        root_.playStarBurst();
        interstitialEnd(cream::adDelay, row().next);
    } else {
        showHandAtBowl();
        reattach(item(cream::knife), cream::cleanFrame);
    }
}

void WaffleStack::dropTest() {
    if (!carriedTouches(bowl())) {
        return;
    }
    root_.playSound(Sound::starMc);
    endCarry();
    bowl().clip(numbered("s", str)).gotoAndPlay(2);
    // The stacking row has no clips, so no stop frame would call stepDone().
    callAfter(scope_, str == stack::pipingBag ? stack::pipingLength : atOnce, [this] { stepDone(); });
}

}  // namespace whisk
