// Sits out the loading overlay, watches a sample ad to its reward, and closes it.
#include "support/player/sight.h"
#include "support/player/skill.h"

namespace whisk {
namespace {

class AdSkill : public Skill {
public:
    std::optional<Move> look(Stage& stage) override {
        Node* card = stage.find("sampleAd");
        if (card != nullptr && card->child("collect").showing()) {
            return tapOn(card->child("close"), "the sample ad");
        }
        return std::nullopt;
    }

    bool mustWait(Stage& stage) override {
        return stage.find("sampleAd") != nullptr || stage.find("loadingMessageAd") != nullptr ||
               stage.find("transitionRec") != nullptr;
    }
};

}  // namespace

std::unique_ptr<Skill> makeAdSkill() {
    return std::make_unique<AdSkill>();
}

}  // namespace whisk
