// The folders of a desktop, on disk.
#pragma once

#include "platform/files.h"

namespace whisk {

/// The assets beside the program, as in a build folder, or else where `cmake --install` puts them. Throws
/// std::runtime_error when they are in neither place.
std::filesystem::path findAssets();

struct FolderRoots {
    std::filesystem::path install;
    std::filesystem::path storage;
    std::filesystem::path documents;
    std::filesystem::path user;

    /// All that the game writes goes under the XDG data folder, so that it leaves no litter among the
    /// player's own documents. Throws std::runtime_error for a user without a home.
    static FolderRoots forUser(const std::filesystem::path& assets);
};

class DiskFiles : public Files {
public:
    explicit DiskFiles(FolderRoots roots) : roots_(std::move(roots)) {}

    std::filesystem::path root(Folder folder) const override;

private:
    bool existsAt(const std::filesystem::path& place) override;
    std::optional<std::string> readAt(const std::filesystem::path& place) override;
    std::vector<std::string> listAt(const std::filesystem::path& place) override;
    bool writeAt(const std::filesystem::path& place, std::string_view bytes) override;
    bool renameAt(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool removeAt(const std::filesystem::path& place) override;

    FolderRoots roots_;
};

}  // namespace whisk
