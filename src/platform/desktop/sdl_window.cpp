/*
 * Runs the game's window on SDL: it starts the video driver, turns queued events into inputs and
 * lends out pixels to draw on. For a frame, surface() gives the view to draw into, and present()
 * then shows the changed rectangles, copying them first if the view was a converted surface. The
 * two share that surface, so present() relies on the surface() call before it. Handles owns the
 * SDL objects, and the order of its members keeps the video subsystem alive longer than the rest.
 */
#include "platform/desktop/sdl_window.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <fmt/core.h>

#include "platform/desktop/sdl_handles.h"
#include "platform/desktop/sdl_input.h"

namespace whisk {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<Milliseconds, std::milli>;

// Keeps SDL's video subsystem open for as long as it lives. The driver hint has to come before
// SDL_InitSubSystem, which chooses the driver. A copy would quit the subsystem a second time, so
// copying is ruled out.
class Video {
public:
    Video() {
        // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER,
                    SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,KMSDRM");
        // With both off, SDL makes no mouse events from touches and no touches from the mouse, so
        // a press reaches the game once.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Lets the click that gives the window focus count as a press too, instead of being
        // swallowed.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(fmt::format("no display to play on ({})", SDL_GetError()));
        }
        // Presenting through OpenGL costs ten times as much without a GPU. Only X11 has another way.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        // Nothing is typed, so no input method or screen keyboard should come up.
        SDL_StopTextInput();
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Both formats hold red, green and blue in the same bits of a 32-bit pixel and differ only in the
// top byte, so either can be drawn into directly.
bool hasOurPixelFormat(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_XRGB8888 ||
           surface.format->format == SDL_PIXELFORMAT_ARGB8888;
}

// The bounds start as the stage's own size, which remains the answer if SDL cannot tell the
// display's.
WindowSize displaySize() {
    SDL_Rect bounds{0, 0, int(stageRect.width), int(stageRect.height)};
    SDL_GetDisplayBounds(0, &bounds);
    return {bounds.w, bounds.h};
}

}  // namespace

struct SdlWindow::Handles {
    // Must stay first: members are destroyed in reverse order, so the cursor, surface and window
    // go before the subsystem quits. It must also be up before the cursor below is created.
    Video video;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Surface> converted;  ///< drawn into where the window's own pixels have another format
    SdlPtr<SDL_Cursor> hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
    Clock::time_point opened = Clock::now();
};

SdlWindow::SdlWindow(const char* title, std::optional<WindowSize> size) : sdl_(std::make_unique<Handles>()) {
    // SDL takes it for granted that a window manager stretches a full-screen window, but a kiosk has none.
    const auto [width, height] = size.value_or(displaySize());
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (size ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    sdl_->window.reset(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    // Asking for the surface here makes a driver that cannot provide one fail at the start, not at
    // the first frame.
    if (!sdl_->window || SDL_GetWindowSurface(sdl_->window.get()) == nullptr) {
        throw std::runtime_error(fmt::format("cannot open a window ({})", SDL_GetError()));
    }
}

SdlWindow::~SdlWindow() = default;

WindowSize SdlWindow::size() const {
    WindowSize size;
    SDL_GetWindowSize(sdl_->window.get(), &size.width, &size.height);
    return size;
}

double SdlWindow::displayInches() const {
    const int display = SDL_GetWindowDisplayIndex(sdl_->window.get());
    float dotsPerInch = 0;
    SDL_Rect bounds{};
    // All three conditions must hold, or the answer is 0. A display of 1920 by 1080 at 96 dots per
    // inch has a diagonal of about 2203 pixels, which gives about 23 inches.
    const bool known = SDL_GetDisplayDPI(display, &dotsPerInch, nullptr, nullptr) == 0 &&
                       SDL_GetDisplayBounds(display, &bounds) == 0 && dotsPerInch > 0;
    return known ? std::hypot(bounds.w, bounds.h) / dotsPerInch : 0;
}

void SdlWindow::close() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

// Counts from the creation of Handles on a steady clock, so a change to the system's time does not
// make it jump.
Milliseconds SdlWindow::now() const {
    return Duration(Clock::now() - sdl_->opened).count();
}

std::vector<Input> SdlWindow::waitForInput(Milliseconds timeout) {
    if (timeout > 0) {
        // Given a null event, SDL waits but leaves the event in the queue for the loop below.
        // Rounding up matters: 0.4 ms cut to 0 would return at once and keep the caller spinning.
        SDL_WaitEventTimeout(nullptr, int(std::ceil(timeout)));
    }
    // Pumped once and drained whole: SDL_PollEvent would stop at a marker that the wait has left behind.
    SDL_PumpEvents();
    std::vector<Input> inputs;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        if (const auto input = inputFrom(event, size())) {
            inputs.push_back(*input);
        }
    }
    return inputs;
}

void SdlWindow::sleep(Milliseconds length) {
    std::this_thread::sleep_for(Duration(length));
}

PixelView SdlWindow::surface() {
    const bool minimised = (SDL_GetWindowFlags(sdl_->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
    SDL_Surface* target = minimised ? nullptr : SDL_GetWindowSurface(sdl_->window.get());
    auto& converted = sdl_->converted;
    if (target == nullptr || hasOurPixelFormat(*target)) {
        converted.reset();
    } else {
        // Kept from frame to frame while the size stays the same, so parts that are not redrawn
        // keep their pixels.
        if (!converted || converted->w != target->w || converted->h != target->h) {
            converted.reset(
                SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, SDL_PIXELFORMAT_XRGB8888));
        }
        // Null if the surface could not be created; the caller then gets an empty view, as it does
        // for a minimised window.
        target = converted.get();
    }
    if (target == nullptr) {
        return {};
    }
    return {static_cast<std::uint32_t*>(target->pixels), target->w, target->h, target->pitch};
}

void SdlWindow::present(const std::vector<PixelRect>& damage) {
    std::vector<SDL_Rect> rects;
    for (const PixelRect& part : damage) {
        SDL_Rect rect{part.x, part.y, part.width, part.height};
        rects.push_back(rect);
        // SDL_BlitSurface writes the clipped area back into its last argument. It therefore gets
        // the local rect, while the entry in rects stays as it was for the update below.
        if (sdl_->converted) {
            SDL_BlitSurface(sdl_->converted.get(), &rects.back(), SDL_GetWindowSurface(sdl_->window.get()),
                            &rect);
        }
    }
    SDL_UpdateWindowSurfaceRects(sdl_->window.get(), rects.data(), int(rects.size()));
}

void SdlWindow::setCursor(Cursor cursor) {
    if (cursor == cursor_) {
        return;
    }
    cursor_ = cursor;
    // If the hand could not be created this passes null, which leaves SDL's current cursor in
    // place.
    SDL_SetCursor(cursor == Cursor::hand ? sdl_->hand.get() : SDL_GetDefaultCursor());
    SDL_ShowCursor(cursor == Cursor::hidden ? SDL_DISABLE : SDL_ENABLE);
}

}  // namespace whisk
