/*
 * Supplies a ready-made tapping move and a fresh list with one skill of each kind.
 */
#include "support/player/skill.h"

namespace whisk {

Move tapOn(const Node& node, std::string what) {
    // The centre is worked out now, not at the tap, so a node that moves in between is tapped at
    // its old place.
    return {std::move(what), [middle = TestStage::centreOf(node)](PlayerHand& hand) { hand.tap(middle); }};
}

std::vector<std::unique_ptr<Skill>> makeSkills() {
    std::vector<std::unique_ptr<Skill>> skills;
    skills.push_back(makeDialogSkill());
    skills.push_back(makeRubSkill());
    skills.push_back(makeHintSkill());
    skills.push_back(makePathSkill());
    skills.push_back(makeMixerSkill());
    skills.push_back(makeShopSkill());
    skills.push_back(makeDecorateSkill());
    skills.push_back(makeButtonSkill());
    return skills;
}

}  // namespace whisk
