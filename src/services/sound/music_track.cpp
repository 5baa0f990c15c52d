/*
 * Gives music one interface over two back ends that differ in loading and repeating. The native
 * track sends its commands right after the load call and counts repeats itself. The plain track
 * holds a request back until its file has loaded and leaves repeating to the source. In both, a
 * failed load resets the state, so that the next `play` loads again.
 */
#include "services/sound/music_track.h"

#include <optional>

#include "runtime/log.h"

namespace whisk {
namespace {

/// The native player cannot repeat, so the track is started again at each of its ends.
class NativeTrack : public MusicTrack {
public:
    NativeTrack(std::unique_ptr<AudioPlayer> player, std::string name, std::filesystem::path file)
        : name_(std::move(name)), file_(std::move(file)), player_(std::move(player)) {}

    void play(const Playback& playback) override {
        repeatsLeft_ = playback.repeats;
        if (!isLoaded_) {
            // Set before the call, so that an error reported from within `load` is not
            // overwritten.
            isLoaded_ = true;
            player_->load(file_, {.onEnd = [this] { repeat(); },
                                  .onError = [this](int code, std::string_view text) { fail(code, text); }});
        }
        player_->seek(playback.start);
        player_->setVolume(playback.volume);
        player_->play();
    }

    void stop() override {
        if (isLoaded_) {
            // Cleared before stopping, so that an end reported because of the stop cannot start
            // the track again.
            repeatsLeft_ = 0;
            player_->stop();
        }
    }

private:
    void repeat() {
        // An end marks the file as loaded even after an error, so the next `play` does not load it
        // anew. Each repeat follows a finished run: with 2 repeats the track is heard three times.
        isLoaded_ = true;
        if (repeatsLeft_ > 0) {
            --repeatsLeft_;
            player_->seek(0);
            player_->play();
        }
    }

    void fail(int code, std::string_view description) {
        isLoaded_ = false;
        log::error("error soundName : {}[{}] {}", name_, code, description);
    }

    std::string name_;
    std::filesystem::path file_;
    int repeatsLeft_ = 0;
    bool isLoaded_ = false;
    // Declared last and so destroyed first, while the members that its callbacks use still exist.
    std::unique_ptr<AudioPlayer> player_;
};

class PlainTrack : public MusicTrack {
public:
    PlainTrack(std::unique_ptr<SoundSource> sound, std::string name, std::filesystem::path file)
        : name_(std::move(name)), file_(std::move(file)), sound_(std::move(sound)) {}

    void play(const Playback& playback) override {
        if (state_ == State::loaded) {
            sound_->stop();
            sound_->play(playback);
            return;
        }
        // Only the latest request is kept: a second `play` during loading replaces the first and
        // does not load again.
        waiting_ = playback;
        if (state_ == State::unloaded) {
            // The state changes before the call, so a callback that comes from within `load` has
            // the last word.
            state_ = State::loading;
            sound_->load(file_, [this](bool loaded) { finishLoading(loaded); });
        }
    }

    void stop() override {
        // Stopping during a load drops the request but not the load; the track then ends up loaded
        // and silent.
        waiting_.reset();
        if (state_ == State::loaded) {
            sound_->stop();
        }
    }

private:
    enum class State { unloaded, loading, loaded };

    void finishLoading(bool loaded) {
        state_ = loaded ? State::loaded : State::unloaded;
        if (!loaded) {
            log::error("error soundName : {}", name_);
        } else if (waiting_) {
            sound_->play(*waiting_);
        }
    }

    std::string name_;
    std::filesystem::path file_;
    State state_ = State::unloaded;
    std::optional<Playback> waiting_;  ///< asked for while the track was loading
    std::unique_ptr<SoundSource> sound_;
};

}  // namespace

std::unique_ptr<MusicTrack> MusicTrack::make(Audio& audio, std::string name, std::filesystem::path file) {
    if (auto* native = audio.nativeMediaPlayer()) {
        return std::make_unique<NativeTrack>(native->newAudioPlayer(), std::move(name), std::move(file));
    }
    return std::make_unique<PlainTrack>(audio.newTrack(), std::move(name), std::move(file));
}

}  // namespace whisk
