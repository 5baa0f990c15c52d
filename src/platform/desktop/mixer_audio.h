// The desktop's sound, through SDL2_mixer.
#pragma once

#include <memory>

#include "platform/audio.h"

namespace whisk {

/// Opens the default sound device; without one, every sound loads and plays in silence. The mixer streams
/// one track at a time, so a track that starts takes over from the one before it.
std::unique_ptr<Audio> openDesktopAudio();

}  // namespace whisk
