/*
 * Carries out a recipe's scripts on one screen. A step id is looked up in the recipe's rows, and
 * the actions of its row run in order on this object, finding their parts by name at that moment.
 */
#include "screens/kitchen/kitchen.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "runtime/artwork/error.h"
#include "runtime/scope.h"
#include "runtime/stage.h"

namespace whisk {
namespace {

constexpr Milliseconds dreamLength = 2500;

}  // namespace

Kitchen::Kitchen(GameRoot& root, Scope& scope, Clip& view, const KitchenRecipe& recipe)
    : root_(root),
      scope_(scope),
      view_(view),
      recipe_(recipe),
      stages_(view.clip(recipe.kitchenClip)),
      cursor_(scope, view.clip("dragMc")) {}

Node* Kitchen::find(std::string_view name) const {
    // Null until setPicked has run, in which case part throws. The shared pointer keeps the item
    // alive even if its stage lets go of it.
    if (name == pickedItem) {
        return picked_.get();
    }
    Node* onStage = stages_.find(name);
    return onStage != nullptr ? onStage : view_.find(name);
}

Node& Kitchen::part(std::string_view name) const {
    Node* found = find(name);
    if (found == nullptr) {
        throw ArtworkError(
            fmt::format("stage {} of '{}' has no '{}'", stages_.currentFrame(), view_.symbol(), name));
    }
    return *found;
}

Clip& Kitchen::clip(std::string_view name) const {
    auto* found = dynamic_cast<Clip*>(&part(name));
    if (found == nullptr) {
        throw ArtworkError(fmt::format("'{}' of '{}' is no clip", name, view_.symbol()));
    }
    return *found;
}

void Kitchen::run(const Script& script) {
    for (const Action& action : script) {
        action(*this);
    }
}

// The first row with this id counts. A missing one is a logic_error, since the table and not the
// artwork is at fault.
void Kitchen::run(StepId step) {
    const auto rule = std::ranges::find(recipe_.steps, step, &StepRule::step);
    if (rule == recipe_.steps.end()) {
        throw std::logic_error(fmt::format("'{}' has no row for step {}", view_.symbol(), step.value()));
    }
    run(rule->does);
}

void Kitchen::dreamFun1() {
    Clip& bubble = view_.clip("Dbubble");
    bubble.gotoAndStop(scope_.stage().random().between(1, bubble.totalFrames()));
    // The picture may be the last one again, whose motion is over.
    bubble.clip("scene").gotoAndPlay(1);
    scope_.zoomIn(bubble);
    // The timer holds `this`, so the Kitchen must not move or die before it. Its 2500 ms end 500
    // ms before a stagePause begun together with it.
    scope_.after(dreamLength, [this] { dreamFun2(); });
}

void Kitchen::dreamFun2() {
    scope_.zoomOut(view_.child("Dbubble"));
}

}  // namespace whisk
