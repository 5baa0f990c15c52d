// The words in which a kitchen's scripts are written. Each makes an Action for a row of a KitchenRecipe.
#pragma once

#include "screens/kitchen/kitchen.h"
#include "screens/kitchen/table_words.h"

namespace whisk::actions {

using enum Counter;

/// In place of a name, in the script of a pick: the item itself.
inline constexpr const char* it = Kitchen::pickedItem;

/// From a stage end to the next stage, which lets the thought bubble come and go.
inline constexpr Milliseconds stagePause = 3000;

/// Both ends included.
std::vector<int> frames(int first, int last);

// Things.

Action show(std::string name);
Action hide(std::string name);
Action zoomIn(Names names);
Action zoomOut(Names names);
/// To this x in the kitchen clip.
Action slide(std::string name, double x);
/// On to the clip's next stop, where its row of the clip table calls a step.
Action play(std::string name);
Action nextFrame(std::string name);
Action gotoFrame(std::string name, int frame);

// Offers.

/// Lets the item be picked.
Action arm(std::string name);
Action disarm(std::string name);
Action hint(int frame);
/// Raises `countNum1`, arms the item of that number, and shows the hint frame `hintOffset` beyond it.
Action armNext(std::string prefix, int hintOffset);
/// Shows the hint frame that holds this step button.
Action offerButton(std::string name, int hintFrame);

// Carrying. The hint frame points at the target.

Action carry(int cursorFrame, int hintFrame);
/// The cursor's frame is the picked item's number plus `cursorOffset`.
Action carryNumbered(int cursorOffset, int hintFrame);
/// The plain pick: the item leaves its place and is carried.
Action take(int cursorFrame, int hintFrame);
Action takeNumbered(int cursorOffset, int hintFrame);
/// The picked item plays where it stands, without a hint; its clip starts the carry.
Action playInPlace();

// The course of the recipe.

Action after(Milliseconds delay, StepId step);
/// The sound of things coming and going.
Action panel();
/// Both sound the panel.
Action openStage(int stage);
Action nextStage();
/// Sounds the panel, zooms the vessel out and shows the thought bubble.
Action endStage(std::string vessel);
/// Logs the line and brings the done button.
Action finish(std::string logLine);
Action set(Counter counter, int value);
Action countUp(Counter counter);

// Choices. The first case that lists the value runs; with none, nothing does.

struct Case {
    std::vector<int> when;
    Script does;
};

Action byStage(std::vector<Case> cases);
Action byCounter(Counter counter, std::vector<Case> cases);
Action byFrameOf(std::string name, std::vector<Case> cases);

}  // namespace whisk::actions
