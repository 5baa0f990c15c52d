/*
 * Builds touches and carries out of presses, small moves and releases, which it sends to the test
 * stage. The style decides what happens between them: a mouse travels visibly, a finger just
 * lands. Whether something is held is read from the game's pointer, not remembered here.
 */
#include "support/player/player_hand.h"

#include <cmath>

namespace whisk {
namespace {

/// Stage pixels a tick: an unhurried child's pace.
constexpr double stride = 24;

}  // namespace

PlayerHand::PlayerHand(TestStage& game, InputStyle style)
    : game_(game), pointer_(game.stage().pointer()), style_(style) {
    game_.setHand(style == InputStyle::mouse ? Hand::mouse : Hand::finger);
}

bool PlayerHand::carrying() const {
    return pointer_.dragged() != nullptr;
}

void PlayerHand::tap(Point position) {
    press(position);
    lift();
}

void PlayerHand::touch(Point position, const Answered& answered) {
    if (approach(position, answered)) {
        return;
    }
    pressOneTick(position);
    // With `taps` the finger leaves even when it has picked something up; `carryTo` then taps at
    // the goal.
    if (!carrying() || style_ == InputStyle::taps) {
        lift();
    }
}

void PlayerHand::carryTo(Point position, const Answered& answered) {
    // A raised finger must first go down where it last was, or there would be no drag to carry on.
    if (style_ == InputStyle::touch && !pointer_.pressed()) {
        pressOneTick(pointer_.position());
    }
    if (pointer_.pressed()) {
        travel(position, answered);
    } else if (!approach(position, answered)) {
        pressOneTick(position);
    }
    lift();
}

void PlayerHand::press(Point position) {
    approach(position, {});
    pressOneTick(position);
}

bool PlayerHand::travel(Point to, const Answered& answered) {
    const Point from = pointer_.position();
    // A way of 100 pixels takes 5 moves, since 100 / 24 is rounded up. The first covers 20 pixels
    // and the last, with `left` at 0, lands on `to`. With no distance there is no move, and
    // `answered` is not asked.
    const int moves = static_cast<int>(std::ceil(distance(from, to) / stride));
    for (int left = moves - 1; left >= 0; --left) {
        // On whole pixels, like a real mouse.
        const Point next = to + (from - to) * (double(left) / moves);
        game_.move({std::round(next.x), std::round(next.y)});
        if (answered && answered()) {
            return true;
        }
    }
    return false;
}

void PlayerHand::lift() {
    if (pointer_.pressed()) {
        game_.release();
    }
}

// The game sees a mouse come, but not a finger.
bool PlayerHand::approach(Point position, const Answered& answered) {
    // Comes first so that the way there is not a drag.
    lift();
    return style_ == InputStyle::mouse && travel(position, answered);
}

void PlayerHand::pressOneTick(Point position) {
    game_.press(position);
    game_.advanceTicks(1);
}

}  // namespace whisk
