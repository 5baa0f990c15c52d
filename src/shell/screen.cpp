/*
 * Ties a screen's clip to the life of its object: open() hangs it under the root's "screen" node,
 * and the destructor stops the scope before taking it off.
 */
#include "shell/screen.h"

#include "runtime/library.h"
#include "runtime/stage.h"
#include "shell/game_root.h"

namespace whisk {

Screen::Screen(GameRoot& root) : root_(root), scope_(root.stage()) {}

Screen::~Screen() {
    scope_.cancelAll();
    // Null if open() was never called.
    if (view_) {
        view_->removeFromParent();
    }
}

Clip& Screen::open(const ScreenArtwork& artwork) {
    view_ = root_.stage().library().make(artwork.symbol, artwork.parameters);
    root_.display().child("screen").addChild(view_);
    return *view_;
}

}  // namespace whisk
