// A sound device that makes no sound and keeps a record. Sounds are named by their identifiers.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "services/sound/sounds.h"

namespace whisk {

class FakeAudio : public Audio, private NativeMediaPlayer {
public:
    struct Play {
        std::string name;
        int repeats = 0;
        Milliseconds start = 0;
        double volume = 1;

        friend bool operator==(const Play&, const Play&) = default;
    };

    // What the device is like.

    bool hasNativePlayer = false;
    bool hasSoundPool = false;
    /// On, loads end only with `finishLoads`.
    bool slowLoads = false;
    std::set<std::string> unloadable;

    void finishLoads();
    /// Lets a track of the native player reach its end.
    void endTrack(Music music);

    // What was heard, oldest first. Tests may clear the records.

    std::vector<Play> effectPlays;
    std::vector<Play> musicPlays;
    std::vector<std::filesystem::path> loadedFiles;
    int poolSounds = 0;
    int streamLimit = 0;

    /// The names in `effectPlays`.
    std::vector<std::string> effects() const;
    int timesPlayed(Sound sound) const;
    /// Started and not stopped since; nothing here ends by itself.
    bool sounding(Sound sound) const { return soundingEffects_.contains(std::string(identifier(sound))); }
    /// The track that plays, or the empty text; several are joined by "+".
    std::string music() const;
    bool silent() const { return soundingEffects_.empty() && soundingMusic_.empty(); }

    std::unique_ptr<SoundSource> newEffect() override;
    std::unique_ptr<SoundSource> newTrack() override;
    NativeMediaPlayer* nativeMediaPlayer() override { return hasNativePlayer ? this : nullptr; }

private:
    class Source;
    class Player;

    std::unique_ptr<AudioPlayer> newAudioPlayer() override;
    bool soundPoolSupported() const override { return hasSoundPool; }
    void setStreamLimit(int streams) override { streamLimit = streams; }
    std::unique_ptr<SoundSource> newPoolSound() override;

    std::set<std::string> soundingEffects_;
    std::set<std::string> soundingMusic_;
    std::vector<Source*> loading_;
    std::vector<Player*> players_;
};

}  // namespace whisk
