// Touches what the hint points at, or carries there what is in the hand.
#include <fmt/core.h>

#include "support/player/sight.h"
#include "support/player/skill.h"

namespace whisk {
namespace {

class HintSkill : public Skill {
public:
    std::optional<Move> look(Stage& stage) override {
        const std::optional<Point> tip = hintTip(stage);
        // A hint must be in the same place on two looks running, so a new one is never answered on
        // first sight.
        if (!tip || !watch_.atRest(*tip)) {
            return std::nullopt;
        }
        const Node* carried = stage.pointer().dragged();
        // Compares the stage with what it was when the move was built: a moved or vanished hint,
        // or a change in what is held, ends the move early.
        const auto answered = [&stage, tip, carried] {
            return hintTip(stage) != tip || stage.pointer().dragged() != carried;
        };
        const std::string hint = fmt::format("the hint at ({:.0f}, {:.0f})", tip->x, tip->y);
        if (carried != nullptr) {
            // The prefix keeps a carry from counting as a repeat of a touch at the same point.
            return Move{"a carry to " + hint, [=](PlayerHand& hand) { hand.carryTo(*tip, answered); }};
        }
        return Move{hint, [=](PlayerHand& hand) { hand.touch(*tip, answered); }};
    }

private:
    RestWatch watch_;
};

}  // namespace

std::unique_ptr<Skill> makeHintSkill() {
    return std::make_unique<HintSkill>();
}

}  // namespace whisk
