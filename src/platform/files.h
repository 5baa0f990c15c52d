// Whole files in the device's folders. Nothing here throws: a failure is the answer.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace whisk {

enum class Folder {
    install,    ///< the game's assets, so a sound is "sounds/click.ogg"; read-only
    storage,    ///< this application's own
    documents,  ///< shared with the maker's other games
    user,       ///< shared with the maker's other games
};

/// Paths are relative to their folder, with "/" between the steps; spare slashes are ignored. Servers choose
/// some names, so a path with a ".." step or a NUL fails every operation.
class Files {
public:
    virtual ~Files() = default;

    /// A file or a folder.
    bool exists(Folder folder, std::string_view path);
    /// The same for a whole path that the system itself has named, outside the game's folders.
    bool existsOnDevice(const std::filesystem::path& place) { return existsAt(place); }
    /// None for a file that is missing or unreadable.
    std::optional<std::string> read(Folder folder, std::string_view path);
    /// The names of the files and folders directly inside, sorted.
    std::vector<std::string> list(Folder folder, std::string_view path);
    /// Makes missing folders and replaces the file atomically: after a failure or a kill it holds the old
    /// content or the new.
    bool write(Folder folder, std::string_view path, std::string_view bytes);
    /// Replaces a file that is already at `to`.
    bool rename(Folder folder, std::string_view from, std::string_view to);
    /// A file, or a folder with all inside it. True when it is gone, also if it never was there.
    bool remove(Folder folder, std::string_view path);

    /// Where the folder lies, for a library that opens files itself.
    virtual std::filesystem::path root(Folder folder) const = 0;

protected:
    // These get checked paths, each beginning with its folder's root.
    virtual bool existsAt(const std::filesystem::path& place) = 0;
    virtual std::optional<std::string> readAt(const std::filesystem::path& place) = 0;
    virtual std::vector<std::string> listAt(const std::filesystem::path& place) = 0;
    virtual bool writeAt(const std::filesystem::path& place, std::string_view bytes) = 0;
    virtual bool renameAt(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual bool removeAt(const std::filesystem::path& place) = 0;

private:
    std::optional<std::filesystem::path> locate(Folder folder, std::string_view path) const;
    std::optional<std::filesystem::path> locateForChange(Folder folder, std::string_view path) const;
};

}  // namespace whisk
