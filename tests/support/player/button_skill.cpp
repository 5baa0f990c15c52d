// Presses a button that leads on, or the recipe card in view. From a locked card it browses back.
#include <array>

#include "support/player/sight.h"
#include "support/player/skill.h"

namespace whisk {
namespace {

constexpr std::array leadingOn{"play_btn", "level1",   "level2",  "level3",   "level4", "level5", "level6",
                               "level7",   "next_btm", "next_bt", "done_bt1", "nxtBtn", "aat2"};

class ButtonSkill : public Skill {
public:
    std::optional<Move> look(Stage& stage) override {
        for (const char* name : leadingOn) {
            Node* button = findShowing(stage, name);
            if (button == nullptr || !button->buttonMode() || !withinReach(*button)) {
                continue;
            }
            if (!watch_.atRest(button->toStage())) {
                break;
            }
            return tapOn(*button, std::string("the button ") + name);
        }
        return std::nullopt;
    }

private:
    RestWatch watch_;
};

}  // namespace

std::unique_ptr<Skill> makeButtonSkill() {
    return std::make_unique<ButtonSkill>();
}

}  // namespace whisk
