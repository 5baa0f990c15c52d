#include "platform/desktop/disk_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>

namespace whisk {
namespace fs = std::filesystem;
namespace {

/// Begins the name of a file being written. One that a kill left behind is no file of the game's.
constexpr std::string_view draftPrefix = ".draft-";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// The XDG rules say to ignore a variable that is empty or relative.
std::optional<fs::path> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || !fs::path(value).is_absolute()) {
        return std::nullopt;
    }
    return value;
}

fs::path homeFolder() {
    if (const auto home = folderFromEnvironment("HOME")) {
        return *home;
    }
    if (const passwd* user = getpwuid(getuid())) {
        return user->pw_dir;
    }
    throw std::runtime_error("no home folder to save in: set HOME or XDG_DATA_HOME");
}

bool writeAndSync(int descriptor, std::string_view bytes) {
    const File file(fdopen(descriptor, "wb"));
    if (!file) {
        close(descriptor);
        return false;
    }
    const bool written =
        bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    return written && std::fflush(file.get()) == 0 && fsync(descriptor) == 0;
}

/// Closes a file descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int value) : value_(value) {}
    ~Descriptor() {
        if (value_ >= 0) {
            close(value_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return value_; }

private:
    int value_;
};

/// A rename is written in its folder, which must reach the disk too for the new content to outlast a power
/// cut. The content is in place either way, so a folder that cannot be synced fails nothing.
void syncFolder(const fs::path& folder) {
    const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() >= 0) {
        fsync(descriptor.get());
    }
}

}  // namespace

fs::path findAssets() {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& place : {program / "assets", program.parent_path() / "share/little-whisk"}) {
        if (fs::is_directory(place)) {
            return place;
        }
    }
    throw std::runtime_error("no assets beside " + program.string());
}

FolderRoots FolderRoots::forUser(const fs::path& assets) {
    const auto chosen = folderFromEnvironment("XDG_DATA_HOME");
    const fs::path data = (chosen ? *chosen : homeFolder() / ".local/share") / "little-whisk";
    return {.install = assets,
            .storage = data / "storage",
            .documents = data / "documents",
            .user = data / "user"};
}

fs::path DiskFiles::root(Folder folder) const {
    switch (folder) {
        case Folder::storage:
            return roots_.storage;
        case Folder::documents:
            return roots_.documents;
        case Folder::user:
            return roots_.user;
        case Folder::install:
            break;
    }
    return roots_.install;
}

bool DiskFiles::existsAt(const fs::path& place) {
    std::error_code error;
    return fs::exists(place, error);
}

std::optional<std::string> DiskFiles::readAt(const fs::path& place) {
    std::error_code error;
    const auto size = fs::file_size(place, error);
    const File file(error ? nullptr : std::fopen(place.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, file.get()) != size) {
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> DiskFiles::listAt(const fs::path& place) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(place, error); entry != fs::directory_iterator();
         entry.increment(error)) {
        std::string name = entry->path().filename();
        if (!name.starts_with(draftPrefix)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

bool DiskFiles::writeAt(const fs::path& place, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(place.parent_path(), error);
    // In the same folder, since a rename is atomic only within one file system; under a name of its own,
    // since two copies of the game may be running.
    std::string draft = place.parent_path() / fmt::format("{}XXXXXX", draftPrefix);
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) {
        return false;
    }
    if (!writeAndSync(descriptor, bytes) || !renameAt(draft, place)) {
        fs::remove(draft, error);
        return false;
    }
    syncFolder(place.parent_path());
    return true;
}

bool DiskFiles::renameAt(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    fs::rename(from, to, error);
    return !error;
}

bool DiskFiles::removeAt(const fs::path& place) {
    std::error_code error;
    fs::remove_all(place, error);
    return !error;
}

}  // namespace whisk
