// All that differs between the guided kitchens, and the rows that both their chains are made of.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "screens/kitchen/guided/acts.h"
#include "screens/kitchen/guided/guided_step.h"
#include "screens/kitchen/step_clip.h"
#include "screens/kitchen/table_words.h"
#include "shell/label.h"

namespace whisk::guided {

/// One step's turn in the chain. Its acts run in order, and the next row follows the last of them.
struct Row {
    Step step;
    std::vector<Act> acts;
};

/// A chain never branches, so the place in it stands for every count of items, eggs, cups and toppings.
using Chain = std::vector<Row>;

struct Recipe {
    Label label;  ///< also names the screen's clip
    Label next;
    std::string_view kitchenClip;
    Parts hiddenAtEntry;
    bool pressDropsAndTaps = false;  ///< as a move always does
    std::vector<int> pathTools;      ///< held frames
    bool pressRestartsPath = false;  ///< after a finished path; else the tool must first be released
    Chain chain;
    StepClips<Step> clips;
};

std::span<const Recipe> recipes();
/// None for the label of another kind of screen.
const Recipe* recipeOf(Label label);

Recipe burgerRecipe();
Recipe cupcakeRecipe();

/// Between a stage's coming and its first offer.
inline constexpr Wait shortPause{500};
/// After a tap or a drop that starts no clip.
inline constexpr Wait longPause{1000};

/// Brings the parts of a stage in.
Row stageStep(Step step, int stage, Parts parts);
/// A tap moves the oven one frame on.
Row ovenStep(Step step, int instruction, Part oven);
Row praiseStep(Step step);
/// Follows the praise step and takes the bubble away.
Row chooserStep(Step step);
/// The done button comes.
Row lastStep(Step step);

/// A part that the player takes from its place to a target.
struct Errand {
    Part part;
    int offer;  ///< the instruction that points at the part
    int held;
    int aim;  ///< the instruction that points at the target
    Part target;
    bool repeats = false;  ///< the part stays in view, one frame on, like the egg box
};

/// The errand, and `then` what its drop does. Without any, the target plays and calls the next step.
Row errandStep(Step step, const Errand& errand, std::vector<Act> then = {});

StepClip<Step> oneSegment(std::string_view symbol, Segment<Step> segment);
/// The pack that the scissors cut open, which calls `then`.
StepClip<Step> scissorsClip(Step then);

}  // namespace whisk::guided
