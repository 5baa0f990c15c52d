/*
 * Runs one decorating screen from its table row. The constructor clears the layers of each tab,
 * wires the buttons and hides both galleries until flyIn. Taps then come in through the scrollers:
 * chooseTab changes the tab that panel_ holds, and chooseItem and clear read that tab to find the
 * layers to change. done sends the galleries out and starts meal_, which is given showEndButtons
 * as its callback; next leaves for another label.
 */
#include "screens/decorate/decorate_screen.h"

#include "runtime/log.h"
#include "screens/decorate/decorate_table.h"
#include "shell/cross_promotion.h"
#include "shell/game_root.h"
#include "shell/services.h"

namespace whisk {
namespace {

constexpr Milliseconds flyInDelay = 500;

/// Where the things of the recipe's end slide to; the artwork keeps them beside the stage until then.
constexpr struct {
    std::string_view name;
    double x;
} endPlaces[] = {{"nxtBtn", 640}, {"moreBtn1", 920}, {"rateus_btn", 920}, {"nimbrelMc", 35}};

}  // namespace

// `row` is kept by reference, so it must outlive the screen, as the table's static rows do.
// screen_ has to be opened before the members that follow it, because they look up their nodes in
// it.
DecorateScreen::DecorateScreen(GameRoot& root, const DecorateRow& row)
    : Screen(root),
      row_(row),
      screen_(open(nameOf(row.label))),
      stripHolder_(screen_.child("icon1")),
      panelHolder_(screen_.child("panMc")),
      doneButton_(screen_.child("done_bt")),
      panel_(root, panelHolder_.child<Clip>("pann"), row),
      stripScroller_(root.stage(), {.content = stripHolder_.child("icon2"),
                                    .upArrow = stripHolder_.child("arr2"),
                                    .downArrow = stripHolder_.child("arr1"),
                                    .bottom = row.stripBottom,
                                    .onTap = [this](Event& tap) { chooseTab(tap); }}),
      panelScroller_(root.stage(), {.content = panelHolder_.child("pann"),
                                    .upArrow = panelHolder_.child("ar2"),
                                    .downArrow = panelHolder_.child("ar1"),
                                    .bottom = row.panelBottom,
                                    .onTap = [this](Event& tap) { chooseItem(tap); },
                                    .onDrag = [this] { panel_.disarm(); }}),
      meal_(root, screen_, row, [this] { showEndButtons(); }) {
    for (int tab = 1; tab <= row_.tabs(); ++tab) {
        tabIcon(tab).makeButton();
        clearTab(tab);
    }
    markCurrentTab();

    const auto wire = [this](Node& button, auto handler) {
        button.makeButton();
        scope_.listen(button, events::press, this, handler);
    };
    wire(panelHolder_.child("clearBtn"), &DecorateScreen::clear);
    wire(doneButton_, &DecorateScreen::done);
    wire(screen_.child("nxtBtn"), &DecorateScreen::next);

    // A fly-in shows its node at once, so these stay out of sight until the delay of 500 ms is
    // over.
    stripHolder_.hide();
    panelHolder_.hide();
    doneButton_.hide();
    scope_.after(flyInDelay, [this] { flyIn(); });
}

Node& DecorateScreen::tabIcon(int tab) const {
    return stripHolder_.child(fmt::format("icon2.ic{}", tab));
}

std::vector<Clip*> DecorateScreen::layersOf(int tab) const {
    std::vector<Clip*> layers;
    // Tabs count from 1 and the table from 0; at() throws for a tab outside the row. Tab 6 of
    // deco1 gives two layers, mm6_1 and mm6_2.
    for (const std::string_view path : row_.layers.at(tab - 1)) {
        layers.push_back(&screen_.child("decoMc").child<Clip>(path));
    }
    return layers;
}

void DecorateScreen::flyIn() {
    root_.playSound(Sound::panel);
    scope_.flyIn(stripHolder_, StartPoint::left);
    scope_.photoIn(stripHolder_);
    scope_.flyIn(panelHolder_, StartPoint::right);
    scope_.photoIn(panelHolder_);
    scope_.flyIn(doneButton_, StartPoint::top);
}

void DecorateScreen::chooseTab(const Event& tap) {
    for (int tab = 1; tab <= row_.tabs(); ++tab) {
        if (tap.target == &tabIcon(tab)) {
            root_.clickSound();
            panelScroller_.rewind();
            // The panel takes the new tab before markCurrentTab runs, which asks it for the icon
            // to mark.
            panel_.showTab(tab);
            markCurrentTab();
            root_.playSound(Sound::panel);
            scope_.flyIn(panelHolder_, StartPoint::right);
        }
    }
}

void DecorateScreen::markCurrentTab() {
    for (int tab = 1; tab <= row_.tabs(); ++tab) {
        tabIcon(tab).child("current").setVisible(tab == panel_.tab());
    }
}

void DecorateScreen::chooseItem(const Event& tap) {
    // Stands before the early return, so that a tap on no item rearms the panel too.
    panel_.rearm();
    const int item = panel_.itemOf(*tap.target);
    if (item == 0) {
        return;
    }
    root_.clickSound();
    root_.playSound(Sound::starMc);
    for (Clip* layer : layersOf(panel_.tab())) {
        // The item's number is also the layer's frame: item 7 stops each layer of the tab at frame
        // 7.
        layer->gotoAndStop(item);
        scope_.photoIn(*layer);
    }
    screen_.clip("sparkle").gotoAndPlay(2);
}

void DecorateScreen::clearTab(int tab) {
    for (Clip* layer : layersOf(tab)) {
        layer->gotoAndStop("end");
    }
}

void DecorateScreen::clear() {
    root_.clickSound();
    clearTab(panel_.tab());
}

void DecorateScreen::done() {
    root_.clickSound();
    // They take no pointer on their way out: a tab chosen now would bring the panel back for good.
    for (Node* leaving : {&doneButton_, &stripHolder_, &panelHolder_}) {
        leaving->setPointerEnabled(false);
    }
    // Each leaves on the side it came from, and a fly-out replaces a fly-in still under way.
    scope_.flyOut(doneButton_, StartPoint::top);
    scope_.flyOut(stripHolder_, StartPoint::left);
    scope_.flyOut(panelHolder_, StartPoint::right);
    if (row_.changesBackdrop) {
        screen_.clip("deBg").gotoAndStop(2);
    }
    meal_.begin();
}

void DecorateScreen::showEndButtons() {
    Node& moreGames = screen_.child("moreBtn1");
    moreGames.makeButton();
    scope_.listen(moreGames, events::press, &root_, &GameRoot::btnLinkHandler);
    for (const auto& [name, x] : endPlaces) {
        // Only x is given, so the tween leaves the height as it is.
        scope_.tween(screen_.child(name), {.x = x});
    }
    log::debug("showInterstitialAds");
    root_.services().promotion->recipeEnded();
}

void DecorateScreen::next() {
    root_.clickSound();
    // The last recipe has no successor, so it leads to playpage; any other, say recipe 3, sets
    // levNum to 4 before the jump.
    if (row_.recipe == recipeCount) {
        root_.stopMusic();
        root_.onevar = false;
        root_.jumpTo(Label::playpage);
        return;
    }
    root_.levNum = row_.recipe + 1;
    root_.changeMusic(cues::recipeEnd);
    root_.jumpTo(Label::empty);
}

}  // namespace whisk
