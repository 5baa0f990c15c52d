#include "shell/screen.h"

#include "runtime/library.h"
#include "runtime/stage.h"
#include "shell/game_root.h"

namespace whisk {

Screen::Screen(GameRoot& root) : root_(root), scope_(root.stage()) {}

Screen::~Screen() {
    scope_.cancelAll();
    if (view_) {
        view_->removeFromParent();
    }
}

Clip& Screen::open(std::string_view symbol, const Parameters& parameters) {
    view_ = root_.stage().library().make(symbol, parameters);
    root_.display().child("screen").addChild(view_);
    return *view_;
}

}  // namespace whisk
