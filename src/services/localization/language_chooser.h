// The language chooser: a button with the current flag and name which, while the pointer is over it, shows
// a board of all languages above itself.
#pragma once

#include "runtime/scope.h"
#include "services/localization/languages.h"

namespace whisk {

class Localization;

class McComboBox {
public:
    /// Drives `box`, a clip "LocComboBoxMc"; attach it to that clip.
    McComboBox(Stage& stage, Clip& box, Localization& loc);

private:
    void open();
    void close();
    void update();
    void addSomeButtons();
    void addLang(const LocLanguage& language, int index);
    void choose(const LocLanguage& language);
    void redrawChosenLang();

    Clip& box_;
    Node& selectPopUp_;
    Localization& loc_;
    bool selectPopUpShow_ = false;
    int buttonCount_ = 0;
    Handle updating_;
    Scope scope_;
};

}  // namespace whisk
