// Which of SDL's events the game hears, and as what.
#pragma once

#include <optional>

#include "platform/desktop/sdl_window.h"

union SDL_Event;

namespace whisk {

std::optional<Input> inputFrom(const SDL_Event& event, WindowSize window);

}  // namespace whisk
