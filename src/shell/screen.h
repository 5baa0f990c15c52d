// One visit to one screen. The root makes it on entry, so its constructor is the entry script, and destroys
// it on leaving; its clip, handlers, delayed calls, tweens and drag end with it.
#pragma once

#include <memory>

#include "runtime/clip.h"
#include "runtime/scope.h"
#include "shell/label.h"

namespace whisk {

class GameRoot;

class Screen {
public:
    explicit Screen(GameRoot& root);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen();

    Clip& view() const { return *view_; }

protected:
    /// Puts the screen's clip on the stage. Bind the symbols inside it first.
    Clip& open(const ScreenArtwork& artwork);
    Clip& open(std::string_view symbol) { return open({std::string(symbol), {}}); }

    GameRoot& root_;
    Scope scope_;

private:
    friend class GameRoot;

    std::shared_ptr<Clip> view_;
};

}  // namespace whisk
