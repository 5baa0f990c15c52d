// Decorates: on every tab it scrolls and lays an item, once it clears one and lays another, and then it
// presses the done button. The hint and the next button take it from there.
#include <fmt/core.h>

#include <set>
#include <utility>

#include "runtime/clip.h"
#include "support/player/sight.h"
#include "support/player/skill.h"

namespace whisk {
namespace {

constexpr int tabToClear = 2;

/// Drags a gallery by a good tile, toward its later entries or its earlier ones.
Move swipe(const Node& gallery, bool onward) {
    const Point middle = gallery.parent()->toStage(gallery.parent()->window()->centre());
    const Point half{0, onward ? 100.0 : -100.0};
    return {"a swipe over " + gallery.name(), [=](PlayerHand& hand) {
                hand.press(middle + half);
                hand.travel(middle - half);
                hand.lift();
            }};
}

class DecorateSkill : public Skill {
public:
    std::optional<Move> look(Stage& stage) override {
        Node* strip = findShowing(stage, "icon2");
        auto* panel = dynamic_cast<Clip*>(findShowing(stage, "pann"));
        Node* done = findShowing(stage, "done_bt");
        if (strip == nullptr || panel == nullptr || done == nullptr || !withinReach(*done) ||
            !watch_.atRest(strip->toStage() + panel->toStage())) {
            return std::nullopt;
        }
        const int shown = panel->currentFrame();
        if (!laid_.contains(shown)) {
            return layItem(stage, *panel);
        }
        if (shown == tabToClear && !std::exchange(cleared_, true)) {
            laid_.erase(shown);
            return tapOn(*findShowing(stage, "clearBtn"), "the clear button");
        }
        for (int tab = 1; tab <= panel->totalFrames(); ++tab) {
            if (!laid_.contains(tab)) {
                Node& icon = strip->child(fmt::format("ic{}", tab));
                return withinReach(icon) ? tapOn(icon, icon.name())
                                         : swipe(*strip, icon.toStage().y > stageRect.centre().y);
            }
        }
        return tapOn(*done, "the done button");
    }

private:
    Move layItem(Stage& stage, Clip& panel) {
        const int tab = panel.currentFrame();
        if (scrolled_.insert(tab).second) {
            return tab % 2 == 1 ? swipe(panel, true) : tapOn(*findShowing(stage, "ar1"), "the down arrow");
        }
        for (const auto& item : panel.children()) {
            if (item->name().starts_with("gg") && withinReach(*item)) {
                laid_.insert(tab);
                return tapOn(*item, fmt::format("{} of tab {}", item->name(), tab));
            }
        }
        // All in view are locked; the first two never are.
        return swipe(panel, false);
    }

    RestWatch watch_;
    std::set<int> scrolled_;
    std::set<int> laid_;
    bool cleared_ = false;
};

}  // namespace

std::unique_ptr<Skill> makeDecorateSkill() {
    return std::make_unique<DecorateSkill>();
}

}  // namespace whisk
