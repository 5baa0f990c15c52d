// Owning pointers for SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace whisk {

// std::unique_ptr calls the overload that matches its pointer's type, so each SDL type gets its
// own release function. Another type needs an overload here before SdlPtr can delete it.
struct SdlDeleter {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(SDL_Locale* locales) const { SDL_free(locales); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace whisk
