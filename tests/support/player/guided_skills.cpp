// The gestures of the kitchens: a stroke along the checkpoints, working a mixer, and rubbing.
#include "support/player/sight.h"
#include "support/player/skill.h"

namespace whisk {
namespace {

class PathSkill : public Skill {
public:
    std::optional<Move> look(Stage& stage) override {
        Node* gesture = findShowing(stage, "arrowClip");
        // The arrow clip alone is not enough: without a visible first checkpoint there is no
        // stroke to make.
        if (gesture == nullptr || findShowing(*gesture, "hit1") == nullptr) {
            return std::nullopt;
        }
        const auto place = [gesture](const char* name) { return findShowing(*gesture, name)->toStage(); };
        // The three positions are read while the move is built and copied into it, so making the
        // move touches no node.
        return Move{"the path",
                    [first = place("hit1"), second = place("hit2"), third = place("hit3")](PlayerHand& hand) {
                        // Both legs belong to one unbroken press, and neither has an early end:
                        // the stroke runs through to the third point.
                        hand.press(first);
                        hand.travel(second);
                        hand.travel(third);
                        hand.lift();
                    }};
    }
};

/// Goes to and fro over the cue of that name.
class SweepSkill : public Skill {
public:
    // Keeps the pointers, not copies of the text, so both must outlive the skill, as the string
    // literals below do.
    SweepSkill(const char* cue, const char* what) : cue_(cue), what_(what) {}

    std::optional<Move> look(Stage& stage) override {
        const Node* cue = findShowing(stage, cue_);
        if (cue == nullptr) {
            return std::nullopt;
        }
        return Move{what_, [area = cue->stageBounds()](PlayerHand& hand) {
                        const Point reach{area.width / 2, 0};
                        // True once nothing is held. `travel` asks after each small step, so the
                        // sweep stops soon after the game takes the thing away, or if the press
                        // picked nothing up.
                        const auto done = [&hand] { return !hand.carrying(); };
                        hand.press(area.centre());
                        // For a cue 200 wide centred on x 400, the hand goes to 500 and then back
                        // to 300.
                        for (const Point end : {area.centre() + reach, area.centre() - reach}) {
                            if (hand.travel(end, done)) {
                                break;
                            }
                        }
                        hand.lift();
                    }};
    }

private:
    const char* cue_;
    const char* what_;
};

}  // namespace

std::unique_ptr<Skill> makePathSkill() {
    return std::make_unique<PathSkill>();
}

std::unique_ptr<Skill> makeMixerSkill() {
    return std::make_unique<SweepSkill>("mixCue", "the mixer");
}

std::unique_ptr<Skill> makeRubSkill() {
    return std::make_unique<SweepSkill>("rubCue", "the rub");
}

}  // namespace whisk
