// Plays the game as a child does: it looks at the stage and answers with raw input, through the real hit
// test. It knows no recipe, so a hint that points at the wrong place leaves it stuck.
#pragma once

#include "support/player/skill.h"
#include "support/test_game.h"

namespace whisk {

class Player {
public:
    /// Restarting the game needs a new player.
    explicit Player(TestGame& game, InputStyle style = InputStyle::touch);

    /// Makes the move that the stage asks for, if any, and lets a moment pass. Answers whether it moved.
    bool takeTurn();
    /// The move that the stage asks for, if any, without making it.
    std::optional<Move> look();
    /// Takes turns until `done`. False when it is stuck first; `trouble` then says on what.
    [[nodiscard]] bool playUntil(const std::function<bool()>& done);
    [[nodiscard]] bool playTo(Label label);
    const std::string& trouble() const { return trouble_; }

    /// Called before each move, and on each turn without one, with the time since the last move.
    std::function<void(const Move&)> onOffer;
    std::function<void(Milliseconds)> onWait;

private:
    bool stuck();

    TestGame& game_;
    PlayerHand hand_;
    std::optional<Label> screen_;
    std::vector<std::unique_ptr<Skill>> skills_;
    std::string lastMove_;
    Milliseconds lastMoveTime_ = 0;
    int repeats_ = 0;  ///< of the last move
    int movesOnScreen_ = 0;
    std::string trouble_;
};

}  // namespace whisk
