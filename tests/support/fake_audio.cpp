/*
 * Effects and music use the same kind of source, told apart by the play record and the set of
 * sounding names it is given; the native player writes to the music record too. Files go by their
 * stem, which is what lets records be compared with identifiers. A name sounds until its source or
 * player is stopped or destroyed, or until `endTrack` ends it on the native player. Slow sources
 * and native players are listed here by raw pointer and take themselves out when destroyed, so the
 * FakeAudio must outlive them.
 */
#include "support/fake_audio.h"

#include <algorithm>
#include <utility>

namespace whisk {

class FakeAudio::Source : public SoundSource {
public:
    Source(FakeAudio& audio, std::vector<Play>& plays, std::set<std::string>& sounding)
        : audio_(audio), plays_(plays), sounding_(sounding) {}

    ~Source() override {
        // The set holds names, not sources: when two sources of one file sound, stopping or
        // destroying either makes the name silent.
        sounding_.erase(name_);
        // Otherwise a later `finishLoads` would call a source that is gone.
        std::erase(audio_.loading_, this);
    }

    void load(const std::filesystem::path& file, std::function<void(bool)> done) override {
        name_ = file.stem();
        done_ = std::move(done);
        audio_.loadedFiles.push_back(file);
        if (audio_.slowLoads) {
            audio_.loading_.push_back(this);
        } else {
            // Here `done` runs inside `load`, before the caller gets control back.
            finishLoad();
        }
    }

    // `unloadable` is looked up only now, so a test can still decide the outcome while a slow load
    // waits.
    void finishLoad() { done_(!audio_.unloadable.contains(name_)); }

    void play(const Playback& playback) override {
        plays_.push_back({name_, playback.repeats, playback.start, playback.volume});
        sounding_.insert(name_);
    }

    void stop() override { sounding_.erase(name_); }

private:
    FakeAudio& audio_;
    std::vector<Play>& plays_;
    std::set<std::string>& sounding_;
    std::string name_;
    std::function<void(bool)> done_;
};

class FakeAudio::Player : public AudioPlayer {
public:
    explicit Player(FakeAudio& audio) : audio_(audio) { audio_.players_.push_back(this); }

    ~Player() override {
        audio_.soundingMusic_.erase(next_.name);
        std::erase(audio_.players_, this);
    }

    void load(const std::filesystem::path& file, Listener listener) override {
        next_.name = file.stem();
        listener_ = std::move(listener);
        audio_.loadedFiles.push_back(file);
        // A file that fails is still listed in `loadedFiles`. The error arrives inside `load`, and
        // `play` then records nothing.
        loaded_ = !audio_.unloadable.contains(next_.name);
        if (!loaded_) {
            listener_.onError(7, "unreadable");
        }
    }

    // Position and volume are kept for the next `play` and change no play already recorded. They
    // also carry over to later plays until set again.
    void seek(Milliseconds position) override { next_.start = position; }
    void setVolume(double volume) override { next_.volume = volume; }

    void play() override {
        if (loaded_) {
            audio_.musicPlays.push_back(next_);
            audio_.soundingMusic_.insert(next_.name);
        }
    }

    void stop() override { audio_.soundingMusic_.erase(next_.name); }

    void endIfPlaying(std::string_view name) {
        // The name leaves the set before the listener hears of the end, so a listener that starts
        // the track again leaves it sounding. A track that was not sounding reports no end.
        if (name == next_.name && audio_.soundingMusic_.erase(next_.name) > 0) {
            listener_.onEnd();
        }
    }

private:
    FakeAudio& audio_;
    Listener listener_;
    Play next_;
    bool loaded_ = false;
};

void FakeAudio::finishLoads() {
    // The list is emptied first, because a callback may begin another slow load. That one waits
    // for the next `finishLoads`.
    for (auto* source : std::exchange(loading_, {})) {
        source->finishLoad();
    }
}

void FakeAudio::endTrack(Music music) {
    for (auto* player : players_) {
        player->endIfPlaying(identifier(music));
    }
}

std::vector<std::string> FakeAudio::effects() const {
    std::vector<std::string> names;
    for (const auto& play : effectPlays) {
        names.push_back(play.name);
    }
    return names;
}

int FakeAudio::timesPlayed(Sound sound) const {
    return static_cast<int>(std::ranges::count(effectPlays, identifier(sound), &Play::name));
}

std::string FakeAudio::music() const {
    std::string names;
    for (const auto& name : soundingMusic_) {
        // With "a" and "b" sounding this gives "a+b"; the set keeps the names in alphabetical
        // order.
        names += names.empty() ? name : "+" + name;
    }
    return names;
}

std::unique_ptr<SoundSource> FakeAudio::newEffect() {
    return std::make_unique<Source>(*this, effectPlays, soundingEffects_);
}

std::unique_ptr<SoundSource> FakeAudio::newTrack() {
    return std::make_unique<Source>(*this, musicPlays, soundingMusic_);
}

std::unique_ptr<AudioPlayer> FakeAudio::newAudioPlayer() {
    return std::make_unique<Player>(*this);
}

std::unique_ptr<SoundSource> FakeAudio::newPoolSound() {
    // Pool sounds play into `effectPlays` like other effects, so only this count shows that the
    // pool was used.
    ++poolSounds;
    return newEffect();
}

}  // namespace whisk
