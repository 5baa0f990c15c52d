/*
 * Joins the rows of both recipes into one table, built on first use, and opens a screen from it by
 * label. The oven has no row, so it is handled apart, both here and when the clips are timed.
 */
#include "screens/kitchen/preparation/preparation_chains.h"

#include <algorithm>

#include "screens/kitchen/preparation/oven_screen.h"
#include "screens/kitchen/preparation/preparation_screen.h"
#include "screens/kitchen/table_words.h"

namespace whisk {

const std::vector<PreparationRow>& preparationRows() {
    static const std::vector<PreparationRow> rows = joined({doughnutChain(), waffleChain()});
    return rows;
}

std::unique_ptr<Screen> makePreparationScreen(GameRoot& root, Label label) {
    if (label == Label::bg26) {
        return std::make_unique<OvenScreen>(root);
    }
    const auto row = std::ranges::find(preparationRows(), label, &PreparationRow::label);
    if (row == preparationRows().end()) {
        return nullptr;
    }
    std::unique_ptr<PreparationScreen> screen = row->rules(root, *row);
    // Called on the finished screen, because start is virtual and a call from the base class's
    // constructor would not reach an override.
    screen->start();
    return screen;
}

void timePreparationClips(Library& library) {
    timeClips(library, OvenScreen::clips());
    for (const PreparationRow& row : preparationRows()) {
        timeClips(library, row.clips);
    }
}

}  // namespace whisk
