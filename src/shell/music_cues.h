// Every occasion on which the game starts a tune.
#pragma once

#include "services/sound/sounds.h"

namespace whisk {

struct MusicCue {
    Music music;
    int loops = 1000;  ///< plays after the first; by default as good as endless
    double volume = 1;
};

namespace cues {
inline constexpr MusicCue menus{.music = Music::bgSound};
/// Soft, so that the kitchen's sounds stand out.
inline constexpr MusicCue recipeStart{.music = Music::bgSound1, .loops = 50, .volume = 0.3};
inline constexpr MusicCue switchedOnInRecipe{.music = Music::bgSound1};
inline constexpr MusicCue recipeEnd{.music = Music::bgSound, .volume = 0.3};
/// After an ad or the resume panel, on any screen.
inline constexpr MusicCue afterInterruption{.music = Music::bgSound, .loops = 10};
}  // namespace cues

}  // namespace whisk
