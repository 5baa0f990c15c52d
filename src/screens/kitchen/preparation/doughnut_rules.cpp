/*
 * Adds the doughnut screens' own rules to PreparationScreen by overriding its steps: what a
 * pick-up shows, when a carried item counts as dropped, and what follows a finished step. The
 * number of the item in hand, str, chooses the branch, and the frame on which a clip rests tells
 * how far the work has got. An item that must first be used elsewhere than on the bowl plays that
 * other thing's clip, and the work goes on when it is done.
 */
#include "screens/kitchen/preparation/doughnut_rules.h"

#include "shell/game_root.h"

namespace whisk {
namespace {

/// Puts the hand's tip on the middle of a thing.
constexpr Point handOverMiddle{0, -50};

namespace packets {
constexpr int last = 3;
constexpr int scissors = 4;
constexpr Milliseconds snipLength = 800;
constexpr double bowlAwayX = -429;
// The last stop of the first clip in the packets' row, whose stops are 56, 117 and 174.
constexpr int allEmptiedFrame = 174;
}  // namespace packets

namespace batter {
constexpr int jar = 8;
constexpr int spoon = 9;
constexpr int loadedFrame = 2;
}  // namespace batter

namespace tin {
constexpr int brush = 1;
constexpr int butteredFrame = 40;
constexpr int pipingBag = 2;
constexpr int squeezedFrame = 2;
}  // namespace tin

namespace plate {
constexpr Milliseconds firstOfferDelay = 3000;
constexpr int sprinkles = 5;
constexpr int sprinklingFrame = 7;
constexpr Milliseconds sprinklingLength = 1500;
}  // namespace plate

}  // namespace

// The bowl's place is read before any slide, because bringNextPacket moves the bowl away and needs
// the way back.
PacketsAndScissors::PacketsAndScissors(GameRoot& root, const PreparationRow& row)
    : PreparationScreen(root, row), bowlPlace_(bowl().position()) {}

void PacketsAndScissors::start() {
    bringIn({1, packets::scissors}, [this] { offer(packets::scissors); });
}

void PacketsAndScissors::pickedUp() {
    // After the third snip mnc is 4, the scissors' own number, and no packet is left to mark.
    if (mnc <= packets::last) {
        item(mnc).child("arrow1").show();
    }
    if (str == packets::scissors) {
        showHand(item(mnc), handOverMiddle);
    }
}

void PacketsAndScissors::dropTest() {
    if (str != packets::scissors) {
        PreparationScreen::dropTest();
    } else if (carriedTouches(item(mnc))) {
        endCarry();
        playOn(item(mnc));
        scope_.after(packets::snipLength, [this] { stepDone(); });
    }
}

void PacketsAndScissors::stepDone() {
    root_.dreemfun();
    if (str == packets::scissors) {
        putScissorsBack();
    } else if (str < packets::last) {
        bringNextPacket();
    } else {
        advance();
    }
}

// After a snip mnc has already moved on, so mnc - 1 is the packet just opened: the first snip
// takes mnc from 1 to 2, and packet 1 is offered. After a packet the scissors are offered again,
// until the bowl has reached frame 174.
void PacketsAndScissors::advance() {
    if (bowl().currentFrame() >= packets::allEmptiedFrame) {
        sendOut(packets::scissors);
        end();
    } else {
        offer(str == packets::scissors ? mnc - 1 : packets::scissors);
    }
}

void PacketsAndScissors::putScissorsBack() {
    ++mnc;
    Clip& scissors = item(packets::scissors);
    scissors.show();
    slideTo(scissors, pickedFrom, [this, &scissors] {
        scissors.child("sh").show();
        advance();
    });
}

void PacketsAndScissors::bringNextPacket() {
    slideTo(bowl(), {packets::bowlAwayX, bowlPlace_.y});
    sendOut(str);
    bringIn({str + 1}, [this] {
        bowl().nextFrame();
        slideTo(bowl(), bowlPlace_, [this] { advance(); });
    });
}

void BatterAndSpoon::pickedUp() {
    if (str == batter::spoon) {
        showHand(item(batter::jar), handOverMiddle);
    }
}

void BatterAndSpoon::dropTest() {
    if (str != batter::spoon || dummy_mc->currentFrame() == batter::loadedFrame) {
        PreparationScreen::dropTest();
    } else if (carriedTouches(item(batter::jar))) {
        endCarry();
        playOn(item(batter::jar).clip("ss"));
    }
}

void BatterAndSpoon::innerStepDone() {
    showHand(bowl(), handOverMiddle);
    // Frame 2 is what dropTest takes for a full spoon, so the next test is the base class's and no
    // longer the one against the jar.
    reattach(item(batter::spoon), batter::loadedFrame);
}

// At nxtVar 7 the next number would be the jar, 8, from which the spoon is only filled; the spoon,
// 9, is offered instead.
void BatterAndSpoon::advance() {
    if (nxtVar + 1 == batter::jar) {
        offer(batter::spoon);
    } else {
        PreparationScreen::advance();
    }
}

void RingTin::pickedUp() {
    if (str == tin::brush) {
        view().child("rubCue").show();
        // This cancels the listeners in place, so the brush is tested on moves alone and not by
        // dropTest.
        listenToCarried([this] { moveitemfuns53(); }, Heard::moves);
    }
}

void RingTin::moveitemfuns53() {
    if (!carriedTouches(bowl())) {
        return;
    }
    // One frame for each touching move: from frame 1 it takes 39 of them to reach 40.
    bowl().nextFrame();
    if (bowl().currentFrame() == tin::butteredFrame) {
        view().child("rubCue").hide();
        endCarry();
    }
}

void RingTin::dropTest() {
    if (carriedTouches(bowl())) {
        endCarry();
        // The result needs no null test, since innerStepDone gives the bag back only while a ring
        // rests on frame 1. Playing on takes the ring off that frame, so the next drop finds the
        // next ring.
        playOn(*firstEmptyRing());
    }
}

void RingTin::innerStepDone() {
    if (firstEmptyRing() == nullptr) {
        end();
    } else {
        showHandAtBowl();
        reattach(item(tin::pipingBag), tin::squeezedFrame);
    }
}

Clip* RingTin::firstEmptyRing() const {
    for (const char* name : {"s1", "s2", "s3", "s4"}) {
        if (Clip& ring = bowl().clip(name); ring.currentFrame() == 1) {
            return &ring;
        }
    }
    return nullptr;
}

void DoughnutPlate::start() {
    bringIn(row().opening, [this] { dip(1); });
    // Counted from the start of the screen, not from the end of the slide that brings the first
    // item in.
    scope_.after(plate::firstOfferDelay, [this] { offer(); });
}

void DoughnutPlate::dropTest() {
    if (!carriedTouches(bowl())) {
        return;
    }
    root_.playSound(Sound::starMc);
    root_.dreemfun();
    endCarry();
    bowl().nextFrame();
    if (str == plate::sprinkles) {
        bowl().gotoAndPlay(plate::sprinklingFrame);
        scope_.after(plate::sprinklingLength, [this] { changeItems(); });
    } else {
        // After doughnut 4 this asks for 5, the sprinkles, for which dip does nothing.
        dip(str + 1);
        changeItems();
    }
}

void DoughnutPlate::dip(int number) {
    if (number != plate::sprinkles) {
        item(number).clip("dip").play();
    }
}

}  // namespace whisk
