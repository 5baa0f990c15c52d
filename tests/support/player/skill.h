// One thing that the player knows how to do. To teach it another, write a file with a Skill, declare its
// maker here and give it a row in skills.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/player/player_hand.h"

namespace whisk {

struct Move {
    /// What is answered, such as "the hint at (640, 300)". The same one over and over means being stuck.
    std::string what;
    std::function<void(PlayerHand&)> make;
};

/// A tap in the middle of the node, where it is now.
Move tapOn(const Node& node, std::string what);

/// Made anew on every screen. It may remember what it saw, but must cope with any state: other input may
/// come between two looks.
class Skill {
public:
    virtual ~Skill() = default;

    /// The move that the stage asks of this skill now, if any.
    virtual std::optional<Move> look(Stage& stage) = 0;
    /// Something covers the game for now, so the less urgent skills must not act on what lies under it.
    virtual bool mustWait(Stage& /*stage*/) { return false; }
};

/// Whether a dialog, a popup or an ad stands in front of the game.
bool covered(Stage& stage);

/// All of them, the most urgent first.
std::vector<std::unique_ptr<Skill>> makeSkills();

std::unique_ptr<Skill> makeDialogSkill();
std::unique_ptr<Skill> makeRubSkill();
std::unique_ptr<Skill> makeHintSkill();
std::unique_ptr<Skill> makePathSkill();
std::unique_ptr<Skill> makeMixerSkill();
std::unique_ptr<Skill> makeShopSkill();
std::unique_ptr<Skill> makeDecorateSkill();
std::unique_ptr<Skill> makeButtonSkill();

}  // namespace whisk
