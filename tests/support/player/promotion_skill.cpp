// Closes the promotion of another game and the list of more games.
#include "support/player/sight.h"
#include "support/player/skill.h"

namespace whisk {
namespace {

class PromotionSkill : public Skill {
public:
    std::optional<Move> look(Stage& stage) override {
        for (const char* path : {"promotion.btnClose", "moreGames.mcHead.btnClose"}) {
            Node* button = stage.find(path);
            if (button != nullptr && withinReach(*button) && watch_.atRest(button->toStage())) {
                return tapOn(*button, std::string("the button ") + path);
            }
        }
        return std::nullopt;
    }

private:
    RestWatch watch_;
};

}  // namespace

std::unique_ptr<Skill> makePromotionSkill() {
    return std::make_unique<PromotionSkill>();
}

}  // namespace whisk
