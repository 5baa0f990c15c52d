/*
 * The install folder is read from the real assets on disk; everything else lives in one map from
 * full path to bytes. Folders are not stored, so one exists only while some file lies under it.
 * Reads from memory and all changes draw a number from one counter, and an operation whose number
 * was marked fails. Checks for existence, listings and reads of the install folder draw none, so
 * they do not shift a planned failure.
 */
#include "support/fake_files.h"

#include <algorithm>

#include "platform/desktop/disk_files.h"

namespace whisk {
namespace fs = std::filesystem;
namespace {

bool liesUnder(const fs::path& place, const fs::path& folder) {
    // The slash keeps "/memory/user2" from counting as part of "/memory/user". A folder does not
    // lie under itself.
    return place.native().starts_with(folder.native() + '/');
}

/// The path from the install folder on, if the place lies in it.
std::optional<std::string> installed(const fs::path& place) {
    if (place != testAssets() && !liesUnder(place, testAssets())) {
        return std::nullopt;
    }
    // The install folder itself gives ".".
    return place.lexically_relative(testAssets());
}

DiskFiles disk() {
    return DiskFiles({.install = testAssets()});
}

}  // namespace

fs::path testAssets() {
    // The search runs once, on first use.
    static const fs::path assets = findAssets();
    return assets;
}

fs::path FakeFiles::root(Folder folder) const {
    switch (folder) {
        case Folder::storage:
            return "/memory/storage";
        case Folder::documents:
            return "/memory/documents";
        case Folder::user:
            return "/memory/user";
        case Folder::install:
            break;
    }
    return testAssets();
}

void FakeFiles::setWritable(Folder folder, bool writable) {
    if (writable) {
        readOnly_.erase(folder);
    } else {
        readOnly_.insert(folder);
    }
}

std::vector<std::string> FakeFiles::everythingIn(Folder folder) const {
    return filesUnder(root(folder));
}

bool FakeFiles::existsAt(const fs::path& place) {
    if (const auto path = installed(place)) {
        return disk().exists(Folder::install, *path);
    }
    // The first test finds a file, the second a folder that has files in it.
    return contents_.contains(place) || !filesUnder(place).empty();
}

std::optional<std::string> FakeFiles::readAt(const fs::path& place) {
    if (const auto path = installed(place)) {
        return disk().read(Folder::install, *path);
    }
    // The failure check comes first, so that reading a missing file still uses up a number.
    if (nextOperationFails() || !contents_.contains(place)) {
        return std::nullopt;
    }
    return contents_.at(place);
}

std::vector<std::string> FakeFiles::listAt(const fs::path& place) {
    if (const auto path = installed(place)) {
        return disk().list(Folder::install, *path);
    }
    std::set<std::string> names;
    for (const std::string& path : filesUnder(place)) {
        // Only the first part of each path counts: "a/x" and "a/y" give "a" once, and a file "b"
        // gives "b".
        names.insert(path.substr(0, path.find('/')));
    }
    return {names.begin(), names.end()};
}

bool FakeFiles::writeAt(const fs::path& place, std::string_view bytes) {
    if (changeFails(place)) {
        return false;
    }
    // Counts successful writes only, unlike `operations`.
    ++writes_;
    contents_[place] = bytes;
    return true;
}

bool FakeFiles::renameAt(const fs::path& from, const fs::path& to) {
    if (changeFails(from) || !existsAt(from)) {
        return false;
    }
    // The paths are copies, so entries can be moved while the loop runs. Renaming "/memory/user/a"
    // to "/memory/user/b" turns "a/x" into "b/x" and replaces any file already there.
    for (const std::string& path : filesUnder(from)) {
        contents_[to / path] = contents_.extract(from / path).mapped();
    }
    // Empty when `from` is a folder, whose files have been moved above.
    if (const auto file = contents_.extract(from)) {
        contents_[to] = file.mapped();
    }
    return true;
}

bool FakeFiles::removeAt(const fs::path& place) {
    if (changeFails(place)) {
        return false;
    }
    // Takes the file or everything in the folder. Removing what is not there succeeds as well.
    std::erase_if(contents_,
                  [&](const auto& file) { return file.first == place || liesUnder(file.first, place); });
    return true;
}

bool FakeFiles::changeFails(const fs::path& place) {
    const auto holdsPlace = [&](Folder folder) { return liesUnder(place, root(folder)); };
    // The counter is asked first, so a change refused by a read-only folder still uses up a
    // number.
    return nextOperationFails() || std::any_of(readOnly_.begin(), readOnly_.end(), holdsPlace);
}

std::vector<std::string> FakeFiles::filesUnder(const fs::path& place) const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : contents_) {
        if (liesUnder(path, place)) {
            // One more than the folder's length skips the slash: "/memory/user" has 12 characters,
            // so "/memory/user/a/b" is cut at 13 and gives "a/b".
            paths.push_back(path.substr(place.native().size() + 1));
        }
    }
    return paths;
}

}  // namespace whisk
