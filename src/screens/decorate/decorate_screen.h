// The last screen of a recipe: the child decorates the dish from two galleries, eats it, and goes on to
// the next card.
#pragma once

#include "screens/decorate/item_panel.h"
#include "screens/decorate/meal.h"
#include "screens/decorate/scroller.h"
#include "shell/screen.h"

namespace whisk {

class DecorateScreen : public Screen {
public:
    DecorateScreen(GameRoot& root, const DecorateRow& row);

private:
    Node& tabIcon(int tab) const;
    std::vector<Clip*> layersOf(int tab) const;

    void flyIn();
    void chooseTab(const Event& tap);
    void markCurrentTab();
    void chooseItem(const Event& tap);
    void clearTab(int tab);
    void clear();
    void done();
    void showEndButtons();
    void next();

    const DecorateRow& row_;
    Clip& screen_;
    Node& stripHolder_;
    Node& panelHolder_;
    Node& doneButton_;
    ItemPanel panel_;
    Scroller stripScroller_;
    Scroller panelScroller_;
    Meal meal_;
};

}  // namespace whisk
