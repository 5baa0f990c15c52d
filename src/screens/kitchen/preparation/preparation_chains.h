// The tables of the two recipes that are cooked on a chain of preparation screens.
#pragma once

#include "screens/kitchen/preparation/preparation_row.h"

namespace whisk {

class Screen;

std::vector<PreparationRow> doughnutChain();
std::vector<PreparationRow> waffleChain();

/// The rows of both recipes.
const std::vector<PreparationRow>& preparationRows();

/// The screen on that label, opened; none for a label outside both chains.
std::unique_ptr<Screen> makePreparationScreen(GameRoot& root, Label label);
void timePreparationClips(Library& library);

}  // namespace whisk
