/*
 * Lists a sound folder, sorts its files into music tracks and short effects, and plays or stops
 * them by name. `init` comes first, since the other calls look names up in the listing it fills;
 * `setMusic` and `setSound` then load or create what the play calls need. With a native media
 * player, music is read from a copy of the folder in storage if there is one, while effects are
 * loaded from the installed files.
 */
#include "services/sound/sound_play_control.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/files.h"
#include "runtime/log.h"
#include "services/sound/music_track.h"

namespace whisk {
namespace {

/// Up to this many files, the sound pool's own limit of streams will do.
constexpr int fewFiles = 20;

// The last dot splits the name: "a.b.mp3" gives the name "a.b" and the extension "mp3". Without a
// dot the name stays empty.
SoundFile splitFileName(const std::string& filename) {
    const auto dot = filename.rfind('.');
    if (dot == std::string::npos) {
        return {.extension = filename, .filename = filename};
    }
    return {.name = filename.substr(0, dot), .extension = filename.substr(dot + 1), .filename = filename};
}

/// What cannot be read as a file is taken for a folder; when it lists nothing either, the copy has failed.
bool copyEntry(Files& files, const std::string& from, const std::string& to) {
    if (const auto bytes = files.read(Folder::install, from)) {
        return files.write(Folder::storage, to, *bytes);
    }
    const auto names = files.list(Folder::install, from);
    // The first entry that fails ends the copy of its folder and, through the recursion, of all
    // folders above it.
    return !names.empty() && std::ranges::all_of(names, [&](const std::string& name) {
        return copyEntry(files, from + "/" + name, to + "/" + name);
    });
}

}  // namespace

std::unique_ptr<SoundPlayControl> SoundPlayControl::init(Audio& audio, Files& files,
                                                         std::string_view assetFolder) {
    // The caller owns the object and must keep it. If one exists already, the result is null,
    // which is no failure: the folder is then listed by the existing object.
    std::unique_ptr<SoundPlayControl> made(exists() ? nullptr : new SoundPlayControl(audio, files));
    instance().listFolder(assetFolder);
    return made;
}

SoundPlayControl::SoundPlayControl(Audio& audio, Files& files)
    : audio_(audio), files_(files), musicFolder_(Folder::install) {}

SoundPlayControl::~SoundPlayControl() = default;

bool SoundPlayControl::copyTo(Files& files, std::string_view sourceDir, std::string_view destDir) {
    // The copy grows under another name and gets the real one only when complete, because
    // `listFolder` takes an existing folder for a finished copy. Trailing slashes are cut so that
    // "sounds/" gives "sounds.partial" beside the target, not a name inside it.
    const auto partial = std::string(destDir.substr(0, destDir.find_last_not_of('/') + 1)) + ".partial";
    // Clears what an interrupted run may have left, so that old files do not mix with the new
    // copy.
    files.remove(Folder::storage, partial);
    if (copyEntry(files, std::string(sourceDir), partial) &&
        files.rename(Folder::storage, partial, destDir)) {
        return true;
    }
    log::error("Could not copy the sound folder [{}]", sourceDir);
    files.remove(Folder::storage, partial);
    return false;
}

void SoundPlayControl::listFolder(std::string_view assetFolder) {
    folder_ = assetFolder;
    auto* native = audio_.nativeMediaPlayer();
    // A copy from an earlier run is used as it stands; copying is tried only when there is none.
    // If that fails, music falls back to the installed files.
    const bool hasCopy =
        native != nullptr && (files_.exists(Folder::storage, folder_) || copyTo(files_, folder_, folder_));
    musicFolder_ = hasCopy ? Folder::storage : Folder::install;
    for (const auto& filename : files_.list(musicFolder_, folder_)) {
        listing_.push_back(splitFileName(filename));
    }
    const auto count = static_cast<int>(listing_.size());
    // 20 files leave the limit alone; 21 raise it to 22.
    if (native != nullptr && count > fewFiles) {
        native->setStreamLimit(count + 1);
    }
}

void SoundPlayControl::setMusic(std::span<const std::string_view> soundNames) {
    for (const auto& file : listing_) {
        // Names are compared without extension. Every listed file that is not named as music is
        // loaded as an effect, so the effects need no list of their own here.
        if (std::ranges::find(soundNames, file.name) == soundNames.end()) {
            loadEffect(file);
        } else if (!music_.contains(file.name)) {
            music_[file.name] = MusicTrack::make(audio_, file.name, pathOf(file, musicFolder_));
        }
    }
}

void SoundPlayControl::setSound(std::span<const std::string_view> soundNames) {
    for (const auto name : soundNames) {
        const auto found = getSoundFileFromSoundName(name);
        if (found.empty()) {
            log::error("Could not set Sound [{}]", name);
        } else {
            // Where several files share the name, the first in the listing is taken.
            loadEffect(found.front());
        }
    }
}

void SoundPlayControl::loadEffect(const SoundFile& file) {
    auto& effect = effects_[file.name];
    if (effect.isLoaded) {
        return;  // setMusic has come by it already; decoding it again would only hold up the start
    }
    auto* native = audio_.nativeMediaPlayer();
    const bool pooled = native != nullptr && native->soundPoolSupported();
    effect.source = pooled ? native->newPoolSound() : audio_.newEffect();
    // The callback holds a reference to the entry in `effects_`, so the entry must not be moved or
    // erased while the load is pending.
    effect.source->load(pathOf(file, Folder::install), [&effect, name = file.name](bool loaded) {
        effect.isLoaded = loaded;
        if (!loaded) {
            log::error("error soundName : {}", name);
        }
    });
}

void SoundPlayControl::playMusic(std::string_view soundName, int loop, int seek, double volume) {
    const auto track = music_.find(soundName);
    // The name must be listed and also set up by `setMusic`; an effect's name is refused here.
    if (getSoundFileFromSoundName(soundName).empty() || track == music_.end()) {
        log::error("Could not play Music [{}]", soundName);
        return;
    }
    // A `loop` of 0 or less becomes 1 for music, whereas `playSound` passes its value on
    // unchanged.
    track->second->play({.repeats = std::max(loop, 1), .start = Milliseconds(seek), .volume = volume});
}

void SoundPlayControl::playSound(std::string_view soundName, int loop, int seek, double volume) {
    const auto found = effects_.find(soundName);
    if (getSoundFileFromSoundName(soundName).empty() || found == effects_.end()) {
        log::error("Could not play Sound [{}]", soundName);
        return;
    }
    // An effect that is still loading or has failed is skipped without a log line, and the request
    // is not kept for later. Each effect has one source, so playing it again cuts off its own
    // earlier run.
    if (auto& effect = found->second; effect.isLoaded) {
        effect.source->stop();
        effect.source->play({.repeats = loop, .start = Milliseconds(seek), .volume = volume});
    }
}

void SoundPlayControl::stopMusic(std::string_view soundName) {
    for (auto& [name, track] : music_) {
        // An empty name stops every track.
        if (soundName.empty() || name == soundName) {
            track->stop();
        }
    }
}

void SoundPlayControl::stopSound(std::string_view soundName) {
    for (auto& [name, effect] : effects_) {
        // The source is touched only once loaded; an empty name matches every effect.
        if (effect.isLoaded && (soundName.empty() || name == soundName)) {
            effect.source->stop();
        }
    }
}

// Gives all files of that name, whatever their extension, in listing order. A miss is logged here,
// so the callers' own error line comes second.
std::vector<SoundFile> SoundPlayControl::getSoundFileFromSoundName(std::string_view soundName) const {
    std::vector<SoundFile> found;
    for (const auto& file : listing_) {
        if (file.name == soundName) {
            found.push_back(file);
        }
    }
    if (found.empty()) {
        log::error("no sound for : {}", soundName);
    }
    return found;
}

std::filesystem::path SoundPlayControl::pathOf(const SoundFile& file, Folder folder) const {
    return files_.root(folder) / folder_ / file.filename;
}

}  // namespace whisk
