#include "platform/desktop/mixer_audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "runtime/log.h"

namespace whisk {
namespace {

// Effects are held decoded in the mixer's format. It is that of the files in assets/sounds, which keeps
// all of them together under 4 MB and spares the resampling.
constexpr int sampleRate = 32000;
constexpr int speakers = 1;
constexpr int bufferSamples = 1024;  // 32 ms from a touch to its sound

using ChunkPointer = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using MusicPointer = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

/// Left alone, ALSA prints on stderr: eight lines on a machine without a sound card, and every underrun.
void logAlsaComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                      const char* format, ...) {
    std::array<char, 256> text{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    log::debug("[Audio] ALSA: {}", text.data());
}

int mixerVolume(double fraction) {
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * MIX_MAX_VOLUME));
}

/// Has a mixer channel to itself, so it never cuts off another effect and never finds all channels busy.
class MixerEffect : public SoundSource {
public:
    explicit MixerEffect(int channel) : channel_(channel) {}
    ~MixerEffect() override { Mix_HaltChannel(channel_); }

    void load(const std::filesystem::path& file, std::function<void(bool)> done) override {
        Mix_HaltChannel(channel_);
        samples_.reset(Mix_LoadWAV(file.c_str()));
        done(samples_ != nullptr);
    }

    void play(const Playback& playback) override {
        Mix_HaltChannel(channel_);
        const auto skippedSamples =
            static_cast<std::size_t>(std::max(playback.start, 0.0) * sampleRate / 1000);
        const auto skippedBytes = skippedSamples * speakers * sizeof(Sint16);
        if (skippedBytes >= samples_->alen) {
            return;
        }
        played_ = *samples_;
        played_.abuf += skippedBytes;
        played_.alen -= static_cast<Uint32>(skippedBytes);
        Mix_Volume(channel_, mixerVolume(playback.volume));
        Mix_PlayChannel(channel_, &played_, playback.repeats);
    }

    void stop() override { Mix_HaltChannel(channel_); }

private:
    int channel_;
    ChunkPointer samples_{nullptr, Mix_FreeChunk};
    Mix_Chunk played_{};  ///< a view of `samples_` from the start position on
};

class MixerTrack : public SoundSource {
public:
    /// `streaming` names the track that has the mixer's one stream.
    explicit MixerTrack(const MixerTrack*& streaming) : streaming_(streaming) {}
    ~MixerTrack() override { MixerTrack::stop(); }

    void load(const std::filesystem::path& file, std::function<void(bool)> done) override {
        music_.reset(Mix_LoadMUS(file.c_str()));
        done(music_ != nullptr);
    }

    void play(const Playback& playback) override {
        streaming_ = this;
        Mix_VolumeMusic(mixerVolume(playback.volume));
        // For music, unlike effects, the mixer counts the first play too.
        Mix_FadeInMusicPos(music_.get(), playback.repeats + 1, 0, playback.start / 1000);
    }

    void stop() override {
        if (streaming_ == this) {
            Mix_HaltMusic();
            streaming_ = nullptr;
        }
    }

private:
    const MixerTrack*& streaming_;
    MusicPointer music_{nullptr, Mix_FreeMusic};
};

class MixerAudio : public Audio {
public:
    MixerAudio()
        : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
          open_(started_ &&
                Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, speakers, bufferSamples, nullptr, 0) == 0) {}
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    ~MixerAudio() override {
        if (open_) {
            Mix_CloseAudio();
        }
        Mix_Quit();
        if (started_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool isOpen() const { return open_; }

    std::unique_ptr<SoundSource> newEffect() override {
        const int channel = channels_++;
        Mix_AllocateChannels(channels_);
        return std::make_unique<MixerEffect>(channel);
    }

    std::unique_ptr<SoundSource> newTrack() override { return std::make_unique<MixerTrack>(streaming_); }

private:
    bool started_;
    bool open_;
    int channels_ = 0;
    const MixerTrack* streaming_ = nullptr;
};

class SilentSound : public SoundSource {
public:
    void load(const std::filesystem::path& /*file*/, std::function<void(bool)> done) override { done(true); }
    void play(const Playback& /*playback*/) override {}
    void stop() override {}
};

class SilentAudio : public Audio {
public:
    std::unique_ptr<SoundSource> newEffect() override { return std::make_unique<SilentSound>(); }
    std::unique_ptr<SoundSource> newTrack() override { return std::make_unique<SilentSound>(); }
};

}  // namespace

std::unique_ptr<Audio> openDesktopAudio() {
    snd_lib_error_set_handler(logAlsaComplaint);
    auto mixer = std::make_unique<MixerAudio>();
    if (mixer->isOpen()) {
        return mixer;
    }
    log::debug("[Audio] no sound device, playing silently: {}", SDL_GetError());
    return std::make_unique<SilentAudio>();
}

}  // namespace whisk
