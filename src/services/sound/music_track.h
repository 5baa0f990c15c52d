// One piece of music, loaded at its first play, on whichever back end the device has for it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio.h"

namespace whisk {

class MusicTrack {
public:
    /// On the native media player where there is one, else on plain playback. `name` is for the log.
    static std::unique_ptr<MusicTrack> make(Audio& audio, std::string name, std::filesystem::path file);

    virtual ~MusicTrack() = default;

    /// A track that is playing starts anew. One that failed to load is tried again.
    virtual void play(const Playback& playback) = 0;
    virtual void stop() = 0;
};

}  // namespace whisk
