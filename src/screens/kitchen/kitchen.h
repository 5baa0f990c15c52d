// The state of one visit to a kitchen screen, which the recipe's scripts work on: the stage, the hint, what
// is carried, and the counters.
#pragma once

#include <array>
#include <memory>

#include "runtime/clip.h"
#include "screens/kitchen/carried_cursor.h"
#include "screens/kitchen/kitchen_recipe.h"

namespace whisk {

/// `countNum1` is the number of the item last armed; the others are the recipe's to use.
enum class Counter { countNum1, countNum2, countNum3, countNum4 };

class Kitchen {
public:
    static constexpr int noHint = 1;
    /// In place of a name: the item picked last.
    static constexpr const char* pickedItem = "(picked)";

    Kitchen(GameRoot& root, Scope& scope, Clip& view, const KitchenRecipe& recipe);

    GameRoot& root() const { return root_; }
    Scope& scope() const { return scope_; }
    /// Its frame is the current stage of the preparation.
    Clip& stages() const { return stages_; }
    /// Its frame shows where to act next, and holds the step buttons and the drop area.
    Clip& arrow() const { return view_.clip("arrow"); }
    CarriedCursor& cursor() { return cursor_; }
    int& counter(Counter counter) { return counters_.at(static_cast<std::size_t>(counter)); }

    /// A child of the current stage, or else of the screen; none when neither has it.
    Node* find(std::string_view name) const;
    /// Like `find`, but a missing one is an ArtworkError.
    Node& part(std::string_view name) const;
    Clip& clip(std::string_view name) const;
    void setPicked(Node& item) { picked_ = item.shared_from_this(); }

    void run(const Script& script);
    void run(StepId step);

    /// Shows the thought bubble with one of its pictures, and lets it go again.
    void dreamFun1();

private:
    void dreamFun2();

    GameRoot& root_;
    Scope& scope_;
    Clip& view_;
    const KitchenRecipe& recipe_;
    Clip& stages_;
    CarriedCursor cursor_;
    std::array<int, 4> counters_{};
    std::shared_ptr<Node> picked_;
};

}  // namespace whisk
