// What the game's loop needs of a window: input, a clock to wait by, and pixels to draw into.
#pragma once

#include <vector>

#include "runtime/image.h"
#include "runtime/pointer.h"

namespace whisk {

struct Input {
    enum class Kind {
        down,
        move,
        up,
        key,
        activate,
        deactivate,
        exposed,  ///< the window has lost its pixels or changed its size
        close,
    };

    Kind kind;
    Pointer::Id pointer = Pointer::mouse;
    Point position;  ///< on the stage
    Key key = Key::none;
};

class Window {
public:
    virtual ~Window() = default;

    /// Since the window opened.
    virtual Milliseconds now() const = 0;
    /// Sleeps until there is input, but no longer than `timeout`, and hands over all that there is.
    virtual std::vector<Input> waitForInput(Milliseconds timeout) = 0;
    /// Sleeps, input or not.
    virtual void sleep(Milliseconds length) = 0;

    /// Good until the next `waitForInput`. It has no pixels while there is nothing to draw into.
    virtual PixelView surface() = 0;
    /// Shows these parts of the surface.
    virtual void present(const std::vector<PixelRect>& damage) = 0;
    virtual void setCursor(Cursor cursor) = 0;
};

}  // namespace whisk
