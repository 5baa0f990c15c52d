/*
 * Opens the desktop audio with SDL's dummy driver and with one that doesn't exist, then plays the
 * game's sounds through the real player. A missing device must be logged without counting as an
 * error.
 */
#include "platform/desktop/mixer_audio.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "services/sound/sound_play_control.h"
#include "support/fake_files.h"
#include "support/log_capture.h"

namespace whisk {
namespace {

std::unique_ptr<Audio> openWithDriver(const char* driver) {
    // SDL takes its driver from the environment while the audio opens, so the variable is set
    // before and cleared after, to leave later openings alone.
    setenv("SDL_AUDIODRIVER", driver, 1);
    auto audio = openDesktopAudio();
    unsetenv("SDL_AUDIODRIVER");
    return audio;
}

TEST(MixerAudio, EverySoundOfTheGameLoadsAndPlaysWithADeviceAndWithout) {
    for (const auto& [driver, silent] : {std::pair{"dummy", false}, std::pair{"no-such-driver", true}}) {
        LogCapture log;
        FakeFiles files;
        const auto audio = openWithDriver(driver);
        const auto player = SoundPlayControl::init(*audio, files);
        player->setMusic(musicIdentifiers);

        for (const auto music : musicIdentifiers) {
            player->playMusic(music);
        }
        for (const auto sound : soundIdentifiers) {
            player->playSound(sound, 0, 200);  // further in than the shortest are long
        }

        EXPECT_THAT(log.errors(), testing::IsEmpty()) << driver;
        // The message must appear with the missing driver and must not appear with the dummy one.
        EXPECT_EQ(log.contains("no sound device"), silent) << driver;
    }
}

TEST(MixerAudio, AFileThatIsNoSoundFailsToLoad) {
    const auto audio = openWithDriver("dummy");
    for (const auto& sound : {audio->newEffect(), audio->newTrack()}) {
        // Starts as true, so the test also fails if the callback has not run by the time load
        // returns.
        bool loaded = true;
        sound->load(testAssets() / "sets/flags/gb.svg", [&](bool result) { loaded = result; });
        EXPECT_FALSE(loaded);
    }
}

}  // namespace
}  // namespace whisk
