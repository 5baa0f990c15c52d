// Remembers the frame that a clip showed, to tell later whether its screen has been left.
#pragma once

#include <memory>

#include "runtime/clip.h"

namespace whisk {

class ScreenMark {
public:
    explicit ScreenMark(Node& screen) : screen_(screen.weak_from_this()), frame_(frameOf(screen)) {}

    /// The clip shows another frame, or is gone.
    bool left() const {
        const auto screen = screen_.lock();
        return !screen || frameOf(*screen) != frame_;
    }

    /// The clip has other frames to go to.
    bool canMove() const {
        const auto clip = std::dynamic_pointer_cast<Clip>(screen_.lock());
        return clip && clip->totalFrames() > 1;
    }

private:
    static int frameOf(const Node& node) {
        const auto* clip = dynamic_cast<const Clip*>(&node);
        return clip != nullptr ? clip->currentFrame() : 1;
    }

    std::weak_ptr<Node> screen_;
    int frame_;
};

}  // namespace whisk
