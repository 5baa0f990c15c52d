/*
 * Translates one SDL event into at most one Input for the game; an empty optional means that the
 * event is dropped. inputFrom picks a helper by the event's type. Mouse pixels are divided by the
 * window's size, while fingers already arrive as fractions, and both then go through onStage, so
 * positions come out in stage units whatever the window's size. Nothing is kept between calls.
 */
#include "platform/desktop/sdl_input.h"

#include <SDL.h>

#include <algorithm>

namespace whisk {
namespace {

using Kind = Input::Kind;

/// From fractions of the window. A pointer that is held outside it stays on the stage's edge.
Point onStage(double across, double down) {
    // The upper bound is one unit short of the stage's size. If the stage were 800 wide, 0.5 would
    // land on 400 and 1.2 on 799, not 960.
    return {std::clamp(across * stageRect.width, 0.0, stageRect.width - 1),
            std::clamp(down * stageRect.height, 0.0, stageRect.height - 1)};
}

std::optional<Input> fromMouse(Kind kind, Uint32 mouse, int x, int y, WindowSize window) {
    // SDL gives this id to mouse events that it made from touches. Taking them would report the
    // same finger twice, as fromFinger handles it already.
    if (mouse == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
    }
    // The casts keep this from being integer division, which would give 0 for every point inside
    // the window.
    return Input{.kind = kind, .position = onStage(double(x) / window.width, double(y) / window.height)};
}

std::optional<Input> fromButton(Kind kind, const SDL_MouseButtonEvent& event, WindowSize window) {
    if (event.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
    }
    return fromMouse(kind, event.which, event.x, event.y, window);
}

std::optional<Input> fromFinger(Kind kind, const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but moves the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return std::nullopt;
    }
    return Input{.kind = kind, .pointer = event.fingerId, .position = onStage(event.x, event.y)};
}

std::optional<Input> fromKey(const SDL_KeyboardEvent& event) {
    // SDL repeats the key-down while a key is held; only the first press counts.
    if (event.repeat != 0) {
        return std::nullopt;
    }
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Input{.kind = Kind::key, .key = Key::back};
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return Input{.kind = Kind::key, .key = Key::menu};
        default:
            return std::nullopt;
    }
}

std::optional<Input> fromWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            return Input{.kind = Kind::activate};
        // These are separate events, so minimising a focused window can yield two deactivate
        // inputs in a row.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            return Input{.kind = Kind::deactivate};
        case SDL_WINDOWEVENT_EXPOSED:
        // A new size invalidates the window's old surface, so the picture has to be drawn again
        // just as after an exposure.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Input{.kind = Kind::exposed};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<Input> inputFrom(const SDL_Event& event, WindowSize window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return fromButton(Kind::down, event.button, window);
        case SDL_MOUSEBUTTONUP:
            return fromButton(Kind::up, event.button, window);
        case SDL_MOUSEMOTION:
            return fromMouse(Kind::move, event.motion.which, event.motion.x, event.motion.y, window);
        case SDL_FINGERDOWN:
            return fromFinger(Kind::down, event.tfinger);
        case SDL_FINGERUP:
            return fromFinger(Kind::up, event.tfinger);
        case SDL_FINGERMOTION:
            return fromFinger(Kind::move, event.tfinger);
        case SDL_KEYDOWN:
            return fromKey(event.key);
        case SDL_WINDOWEVENT:
            return fromWindow(event.window);
        case SDL_QUIT:
            return Input{.kind = Kind::close};
        default:
            return std::nullopt;
    }
}

}  // namespace whisk
