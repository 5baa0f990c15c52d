// The one player of the game's music and effects. It knows nothing of the two toggles; its callers test
// them. A sound that is missing or will not load only logs a line and stays silent.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/singleton.h"
#include "services/sound/sounds.h"

namespace whisk {

class Audio;
class Files;
class MusicTrack;
class SoundSource;
enum class Folder;

struct SoundFile {
    std::string name;  ///< the identifier: the file name up to its last dot
    std::string extension;
    std::string filename;
};

class SoundPlayControl : public Singleton<SoundPlayControl> {
public:
    /// assets/sounds, as the install folder calls it.
    static constexpr std::string_view defaultFolder = "sounds/";

    /// Lists the sounds of `assetFolder`. While a player exists, it adds to that one's listing and makes
    /// none.
    static std::unique_ptr<SoundPlayControl> init(Audio& audio, Files& files,
                                                  std::string_view assetFolder = defaultFolder);
    ~SoundPlayControl();

    /// Copies a folder of the install folder, with all inside it, into application storage. `destDir` comes
    /// to exist only when the copy is whole.
    static bool copyTo(Files& files, std::string_view sourceDir, std::string_view destDir);

    /// These files are music, loaded at their first play; all others become effects and start loading.
    void setMusic(std::span<const std::string_view> soundNames);
    void setSound(std::span<const std::string_view> soundNames);

    // `loop` counts the plays after the first, `seek` is in milliseconds, and `volume` runs from 0 to 1.

    /// A `loop` of 0 is taken as 1. Stop the other track first.
    void playMusic(std::string_view soundName, int loop = 0, int seek = 0, double volume = 1);
    void playMusic(Music music, int loop = 0, int seek = 0, double volume = 1) {
        playMusic(identifier(music), loop, seek, volume);
    }
    /// Cuts off the same effect, and no other. One that has not loaded yet is skipped.
    void playSound(std::string_view soundName, int loop = 0, int seek = 0, double volume = 1);
    void playSound(Sound sound, int loop = 0, int seek = 0, double volume = 1) {
        playSound(identifier(sound), loop, seek, volume);
    }

    // Without a name, each stops all of its kind.
    void stopMusic(std::string_view soundName = {});
    void stopSound(std::string_view soundName = {});

    const std::vector<SoundFile>& getSoundFiles() const { return listing_; }
    std::vector<SoundFile> getSoundFileFromSoundName(std::string_view soundName) const;

private:
    struct Effect {
        std::unique_ptr<SoundSource> source;
        bool isLoaded = false;
    };

    SoundPlayControl(Audio& audio, Files& files);

    void listFolder(std::string_view assetFolder);
    void loadEffect(const SoundFile& file);
    std::filesystem::path pathOf(const SoundFile& file, Folder folder) const;

    Audio& audio_;
    Files& files_;
    std::string folder_;
    Folder musicFolder_;  ///< the native media player plays from the copy in storage
    std::vector<SoundFile> listing_;
    std::map<std::string, std::unique_ptr<MusicTrack>, std::less<>> music_;
    std::map<std::string, Effect, std::less<>> effects_;
};

}  // namespace whisk
