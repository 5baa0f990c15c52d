// The desktop's window, touch screen, mouse and keys.
#pragma once

#include <memory>
#include <optional>

#include "platform/window.h"

namespace whisk {

struct WindowSize {
    int width = 0;
    int height = 0;
};

class SdlWindow : public Window {
public:
    /// Full screen when no size is given. Throws std::runtime_error when there is no display.
    SdlWindow(const char* title, std::optional<WindowSize> size);
    ~SdlWindow() override;

    WindowSize size() const;
    /// The diagonal of the display that the window is on; 0 when it does not say.
    double displayInches() const;
    /// Makes `waitForInput` hand over a `close`, as if the player had closed the window.
    void close();

    Milliseconds now() const override;
    std::vector<Input> waitForInput(Milliseconds timeout) override;
    void sleep(Milliseconds length) override;
    PixelView surface() override;
    void present(const std::vector<PixelRect>& damage) override;
    void setCursor(Cursor cursor) override;

private:
    struct Handles;

    std::unique_ptr<Handles> sdl_;
    Cursor cursor_ = Cursor::arrow;
};

}  // namespace whisk
