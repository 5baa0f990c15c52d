/*
 * Runs the loop of looking, moving and letting time pass. Each turn asks the skills in order of
 * urgency, makes the first move offered and advances the game a few ticks. The turns keep the
 * time, repeat and move counts from which `stuck` judges whether the player is still getting
 * anywhere.
 */
#include "support/player/player.h"

#include <fmt/core.h>

namespace whisk {
namespace {

constexpr int ticksBetweenLooks = 3;

// Beyond these, the player is getting nowhere.
constexpr Milliseconds longestWait = 60'000;
constexpr int mostRepeats = 60;
constexpr int mostMovesOnScreen = 1000;

}  // namespace

Player::Player(TestGame& game, InputStyle style) : game_(game), hand_(game, style) {}

bool Player::takeTurn() {
    const std::optional<Move> move = look();
    if (move) {
        if (onOffer) {
            onOffer(*move);
        }
        move->make(hand_);
        // The first of a run counts 0, so after a different move it takes 62 in a row to exceed
        // the limit of 60.
        repeats_ = move->what == lastMove_ ? repeats_ + 1 : 0;
        lastMove_ = move->what;
        lastMoveTime_ = game_.now();
        ++movesOnScreen_;
    } else if (onWait) {
        onWait(game_.now() - lastMoveTime_);
    }
    game_.advanceTicks(ticksBetweenLooks);
    return move.has_value();
}

bool Player::playUntil(const std::function<bool()>& done) {
    // Starts the counts afresh, so that time spent between two calls does not pass for waiting.
    lastMoveTime_ = game_.now();
    repeats_ = 0;
    movesOnScreen_ = 0;
    // The goal is checked before `stuck`, so a goal already reached succeeds even if the game has
    // quit.
    while (!done()) {
        if (stuck()) {
            return false;
        }
        takeTurn();
    }
    return true;
}

bool Player::playTo(Label label) {
    return playUntil([this, label] { return game_.game().root().currentLabel() == label; });
}

std::optional<Move> Player::look() {
    if (const Label label = game_.game().root().currentLabel(); label != screen_) {
        screen_ = label;
        // New skills forget what the old ones saw on the last screen.
        skills_ = makeSkills();
        movesOnScreen_ = 0;
    }
    for (const auto& skill : skills_) {
        if (auto move = skill->look(game_.stage())) {
            return move;
        }
        // Asked only after the skill had no move of its own, so a dialog can be closed yet still
        // hold back the skills after it.
        if (skill->mustWait(game_.stage())) {
            break;
        }
    }
    return std::nullopt;
}

bool Player::stuck() {
    std::string reason;
    if (!game_.running()) {
        reason = "the game has quit";
    } else if (game_.now() - lastMoveTime_ > longestWait) {
        reason = lastMove_.empty() ? "nothing is offered" : "nothing is offered after " + lastMove_;
    } else if (repeats_ > mostRepeats) {
        reason = "nothing comes of " + lastMove_;
    } else if (movesOnScreen_ > mostMovesOnScreen) {
        reason = "it goes round in circles, last with " + lastMove_;
    } else {
        return false;
    }
    trouble_ = fmt::format("stuck on {}: {}", nameOf(game_.game().root().currentLabel()), reason);
    return true;
}

}  // namespace whisk
