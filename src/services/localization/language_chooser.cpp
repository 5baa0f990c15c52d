/*
 * Fades the board in and out with a tick that runs only while there is something to do. Pointer
 * events merely set the wanted state; update moves the alpha towards it, picks the box's frame and
 * has the language buttons built a few at a time. Choosing a language goes through Localization,
 * whose languageChanged event brings control back to redrawChosenLang.
 */
#include "services/localization/language_chooser.h"

#include <algorithm>

#include "runtime/clip.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/stage.h"
#include "runtime/text/text_field.h"
#include "runtime/text/unicode.h"
#include "services/localization/localization.h"

namespace whisk {
namespace {

constexpr int flagColumnNum = 7;
/// The middle of the first button, from which the rows run to the right and are stacked upward.
constexpr Point firstButton{67, -136};
/// Alpha for each tick.
constexpr double fadeStep = 0.5;
constexpr int buttonsPerTick = 2;

constexpr int restingFrame = 1;
constexpr int hoveredFrame = 2;
constexpr std::string_view missingFlag = "gg";

}  // namespace

McComboBox::McComboBox(Stage& stage, Clip& box, Localization& loc)
    : box_(box), selectPopUp_(box.child("popUp")), loc_(loc), scope_(stage) {
    box_.setButtonMode(true);
    scope_.listen(box_, events::over, this, &McComboBox::open);
    scope_.listen(box_, events::rollOut, this, &McComboBox::close);
    scope_.listen(loc_, Localization::languageChanged, this, &McComboBox::redrawChosenLang);
    // The listener reports later changes only, so the current language is drawn here.
    redrawChosenLang();
}

void McComboBox::open() {
    selectPopUpShow_ = true;
    if (!updating_.active()) {
        updating_ = scope_.onTick([this] { update(); });
    }
}

void McComboBox::close() {
    selectPopUpShow_ = false;
}

// Visibility is judged by the alpha before this step. From 0 the board reaches 1 in two ticks;
// after close it goes 0.5, then 0, and the third tick hides it, rests the box and ends the
// ticking.
void McComboBox::update() {
    const double alpha = selectPopUp_.alpha();
    selectPopUp_.setVisible(selectPopUpShow_ || alpha > 0);
    selectPopUp_.setAlpha(std::clamp(alpha + (selectPopUpShow_ ? fadeStep : -fadeStep), 0.0, 1.0));
    box_.gotoAndStop(selectPopUp_.visible() ? hoveredFrame : restingFrame);
    if (selectPopUp_.visible()) {
        addSomeButtons();
    } else {
        updating_.cancel();
    }
}

// The names need a font for every script: too much memory to load for the many runs that never open the
// board, and too much time for one frame.
void McComboBox::addSomeButtons() {
    const auto languages = allLanguages();
    // The count outlives a closing, so a board left early goes on where it stopped. The 27
    // languages take 14 ticks, after which the loop has nothing left to do.
    const int end = std::min(buttonCount_ + buttonsPerTick, static_cast<int>(languages.size()));
    for (; buttonCount_ < end; ++buttonCount_) {
        addLang(languages[buttonCount_], buttonCount_);
    }
}

void McComboBox::addLang(const LocLanguage& language, int index) {
    Clip& button = scope_.stage().library().addClip(selectPopUp_, "LocBtnMc");
    button.setName(std::string(language.iconLabel));
    button.setButtonMode(true);

    Node& cell = button.child("msk");
    // Index 8 lands in row 1, column 1; with cells of 100 by 40 that is (167, -176), as a smaller
    // y is higher up.
    const int row = index / flagColumnNum;
    const int column = index % flagColumnNum;
    button.setPosition(firstButton + Point{column * cell.width(), -row * cell.height()});

    auto& name = button.child<TextField>("txt");
    name.setLanguage(language.tag);
    loc_.writeInArea(name, std::string(language.ownName));

    Clip& flag = button.clip("flag");
    if (flag.hasLabel(language.iconLabel)) {
        flag.gotoAndStop(language.iconLabel);
    } else {
        flag.gotoAndStop(missingFlag);
        log::debug("[McComboBox] flag picture is absent: {}", language.iconLabel);
    }

    scope_.listen(cell, events::over, [&button](Event&) { button.gotoAndStop(hoveredFrame); });
    scope_.listen(cell, events::rollOut, [&button](Event&) { button.gotoAndStop(restingFrame); });
    // The reference to the language may be kept because the entries live in a static table.
    scope_.listen(cell, events::press, [this, &language](Event&) { choose(language); });
}

void McComboBox::choose(const LocLanguage& language) {
    loc_.changeLang(language);
    // With the alpha left above 0, the next update would show the board again to fade it out. At
    // 0, that update settles the resting frame and stops the tick.
    selectPopUp_.setAlpha(0);
    selectPopUp_.hide();
    close();
}

void McComboBox::redrawChosenLang() {
    const LocLanguage& language = loc_.language();
    // Without a matching label the flag keeps the frame it has.
    if (Clip& flag = box_.clip("flag"); flag.hasLabel(language.iconLabel)) {
        flag.gotoAndStop(language.iconLabel);
    }
    auto& name = box_.child<TextField>("txt");
    name.setLanguage(language.tag);
    loc_.writeInArea(name, upperCase(language.ownName, language.tag));
}

}  // namespace whisk
