/*
 * Drives SoundPlayControl with fake audio and fake files: the tests hand it the music and sound
 * identifiers, play and stop by enum value or by name, and then read what the fakes recorded as
 * loaded, played or still sounding. Settings on the fakes choose the conditions, such as slow
 * loads, unloadable names, a native player or a failing file operation, and they are set before
 * start(), because that is when the effects are loaded. Failures show up as captured log lines, so
 * several tests compare the log word for word.
 */
#include "services/sound/sound_play_control.h"

#include <gmock/gmock.h>

#include "support/fake_audio.h"
#include "support/fake_files.h"
#include "support/log_capture.h"

namespace whisk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Play = FakeAudio::Play;

class SoundPlayControlTest : public testing::Test {
protected:
    void start() {
        // The old instance has to go first. init returns null while another one is alive, as the
        // last test shows, and a plain assignment would call init before releasing the old player.
        player.reset();
        player = SoundPlayControl::init(audio, files);
        player->setMusic(musicIdentifiers);
        player->setSound(soundIdentifiers);
    }

    LogCapture log;
    FakeAudio audio;
    FakeFiles files;
    // Declared last so that it is destroyed first, while the audio and files given to init still
    // exist.
    std::unique_ptr<SoundPlayControl> player;
};

TEST_F(SoundPlayControlTest, LoadsEveryEffectOnceAndMusicOnlyWhenItIsPlayed) {
    start();
    EXPECT_EQ(audio.loadedFiles.size(), soundIdentifiers.size());

    player->playMusic(Music::bgSound1, 50, 0, 0.3);
    player->stopMusic();
    EXPECT_TRUE(audio.silent());
    player->playMusic(Music::bgSound1);

    // Two plays of one track add a single load, so the track is kept through stopMusic. The second
    // call, without further arguments, arrives as one repeat from position 0 at full volume.
    EXPECT_EQ(audio.loadedFiles.size(), soundIdentifiers.size() + 1);
    EXPECT_EQ(audio.loadedFiles.back(), testAssets() / "sounds/bgSound1.ogg");
    EXPECT_THAT(audio.musicPlays, ElementsAre(Play{"bgSound1", 50, 0, 0.3}, Play{"bgSound1", 1, 0, 1}));
    EXPECT_THAT(files.everythingIn(Folder::storage), IsEmpty());
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SoundPlayControlTest, StopsOnlyWhatItIsAskedTo) {
    start();
    player->playMusic(Music::bgSound);
    player->playMusic(Music::bgSound1);
    player->playSound(Sound::Mixer, 10);
    player->playSound(Sound::egg);

    player->stopSound("egg");
    // bgSound1 was started last, so stopping bgSound by name must not touch it. It is checked only
    // after the unnamed stopSound, which shows that this call ends effects but not music.
    player->stopMusic("bgSound");
    EXPECT_TRUE(audio.sounding(Sound::Mixer));
    EXPECT_FALSE(audio.sounding(Sound::egg));

    player->stopSound();
    EXPECT_FALSE(audio.sounding(Sound::Mixer));
    EXPECT_EQ(audio.music(), "bgSound1");
    EXPECT_THAT(audio.effectPlays, ElementsAre(Play{"Mixer", 10}, Play{"egg"}));
}

TEST_F(SoundPlayControlTest, SkipsAnEffectThatIsLoadingButWaitsForMusicUnlessItIsStopped) {
    audio.slowLoads = true;
    start();
    player->playSound(Sound::click);
    player->playMusic(Music::bgSound);
    player->stopMusic();
    player->playMusic(Music::bgSound1);
    EXPECT_TRUE(audio.silent());

    // All three loads finish here. The click asked for during loading is dropped, bgSound was
    // stopped while it waited, and only the request for bgSound1 is still open.
    audio.finishLoads();

    EXPECT_THAT(audio.effects(), IsEmpty());
    EXPECT_EQ(audio.music(), "bgSound1");
}

TEST_F(SoundPlayControlTest, AMissingOrBrokenFileOnlyLogsItsLine) {
    audio.unloadable = {"egg", "bgSound"};
    start();
    EXPECT_TRUE(log.contains("error soundName : egg"));
    log.clear();

    player->playSound(Sound::egg);
    player->playMusic(Music::bgSound);
    player->playSound("Click");
    player->playMusic("nothing");
    player->setSound(std::array<std::string_view, 1>{"nothing"});

    EXPECT_TRUE(audio.silent());
    // An unknown name costs two lines, one for the lookup and one for the call that failed;
    // "Click" is unknown because names are case sensitive. The egg adds nothing, since its failure
    // was logged at loading, before the log was cleared, while bgSound is loaded only when it is
    // played.
    EXPECT_THAT(log.errors(), ElementsAre("error soundName : bgSound", "no sound for : Click",
                                          "Could not play Sound [Click]", "no sound for : nothing",
                                          "Could not play Music [nothing]", "no sound for : nothing",
                                          "Could not set Sound [nothing]"));
}

TEST_F(SoundPlayControlTest, TheNativePlayerPlaysMusicFromACopyAndRepeatsItFromTheBeginning) {
    audio.hasNativePlayer = audio.hasSoundPool = true;
    start();
    EXPECT_EQ(audio.poolSounds, 32);
    EXPECT_EQ(audio.streamLimit, 35);
    EXPECT_EQ(audio.loadedFiles.back().parent_path(), testAssets() / "sounds");

    player->playMusic(Music::bgSound, 2, 500);
    // Five ends are more than the two repeats asked for. Three plays are expected, the first from
    // 500 and two restarts without that offset, so the later ends start nothing.
    for (int ends = 0; ends < 5; ++ends) {
        audio.endTrack(Music::bgSound);
    }

    EXPECT_EQ(audio.loadedFiles.back(), files.root(Folder::storage) / "sounds/bgSound.ogg");
    EXPECT_THAT(audio.musicPlays, ElementsAre(Play{"bgSound", 0, 500}, Play{"bgSound"}, Play{"bgSound"}));
}

TEST_F(SoundPlayControlTest, ANativeTrackThatFailedIsLoadedAgain) {
    audio.hasNativePlayer = true;
    audio.unloadable = {"bgSound"};
    start();
    player->playMusic(Music::bgSound);
    EXPECT_THAT(log.errors(), ElementsAre("error soundName : bgSound[7] unreadable"));

    audio.unloadable.clear();
    player->playMusic(Music::bgSound);
    EXPECT_EQ(audio.music(), "bgSound");
}

TEST_F(SoundPlayControlTest, ACopyThatFailsLeavesNothingAndIsMadeAtTheNextStart) {
    audio.hasNativePlayer = true;
    files.failOperation(10);
    start();
    player->playMusic(Music::bgSound);
    // An unfinished copy must not stay behind, because a copy found in storage is taken as it
    // stands. Until there is a whole one, the track is loaded from the assets.
    EXPECT_THAT(files.everythingIn(Folder::storage), IsEmpty());
    EXPECT_EQ(audio.loadedFiles.back(), testAssets() / "sounds/bgSound.ogg");

    start();
    EXPECT_EQ(files.list(Folder::storage, "sounds"), files.list(Folder::install, "sounds"));
}

TEST_F(SoundPlayControlTest, AnExistingCopyIsListedAsItStands) {
    audio.hasNativePlayer = true;
    files.write(Folder::storage, "sounds/a.b.ogg", "");
    files.write(Folder::storage, "sounds/plain", "");
    player = SoundPlayControl::init(audio, files);
    EXPECT_EQ(SoundPlayControl::init(audio, files), nullptr);

    std::vector<std::string> names;
    for (const auto& file : player->getSoundFiles()) {
        names.push_back(file.name);
    }
    // The name is what stands before the last dot: a.b.ogg gives a.b, and plain, which has no dot,
    // gives an empty name.
    EXPECT_THAT(names, ElementsAre("a.b", "", "a.b", ""));
    EXPECT_EQ(audio.streamLimit, 0);
}

}  // namespace
}  // namespace whisk
