// The device's ways to make a sound: plain playback, which every device has, and the native media player
// with its sound pool, which only some have. Callbacks come on the game's thread, at once or later, and
// never after their sound or player is gone.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "runtime/task.h"

namespace whisk {

struct Playback {
    int repeats = 0;  ///< plays after the first
    Milliseconds start = 0;
    double volume = 1;  ///< 0 to 1
};

/// One sound file, of plain playback or of the sound pool.
class SoundSource {
public:
    virtual ~SoundSource() = default;

    virtual void load(const std::filesystem::path& file, std::function<void(bool loaded)> done) = 0;
    /// Only once it is loaded.
    virtual void play(const Playback& playback) = 0;
    /// Ends the last play, if that still sounds.
    virtual void stop() = 0;
};

/// Plays one track of the native media player, once for each `play`.
class AudioPlayer {
public:
    struct Listener {
        Callback onEnd;
        std::function<void(int code, std::string_view description)> onError;
    };

    virtual ~AudioPlayer() = default;

    virtual void load(const std::filesystem::path& file, Listener listener) = 0;
    virtual void seek(Milliseconds position) = 0;
    virtual void setVolume(double volume) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

class NativeMediaPlayer {
public:
    virtual ~NativeMediaPlayer() = default;

    virtual std::unique_ptr<AudioPlayer> newAudioPlayer() = 0;

    virtual bool soundPoolSupported() const = 0;
    /// How many sounds of the pool may be heard together.
    virtual void setStreamLimit(int streams) = 0;
    /// A pool sound always plays from its beginning.
    virtual std::unique_ptr<SoundSource> newPoolSound() = 0;
};

/// It must outlive the sounds and players that it makes.
class Audio {
public:
    virtual ~Audio() = default;

    /// A short sound, held in memory so that it starts at once.
    virtual std::unique_ptr<SoundSource> newEffect() = 0;
    /// A long sound, read from its file while it plays.
    virtual std::unique_ptr<SoundSource> newTrack() = 0;
    /// None where the device has no native media player.
    virtual NativeMediaPlayer* nativeMediaPlayer() { return nullptr; }
};

}  // namespace whisk
