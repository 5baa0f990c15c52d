// Files in memory that fail on demand.
#pragma once

#include <map>
#include <set>

#include "platform/files.h"

namespace whisk {

/// The game's assets, beside the running program.
std::filesystem::path testAssets();

/// The install folder is the real one.
class FakeFiles : public Files {
public:
    std::filesystem::path root(Folder folder) const override;

    /// Reads, writes, renames and removals so far.
    int operations() const { return operations_; }
    int writes() const { return writes_; }
    /// Makes one operation fail: 0 is the next, 1 the one after it.
    void failOperation(int fromNow) { failing_.insert(operations_ + fromNow); }
    void forgetFailures() { failing_.clear(); }
    void setWritable(Folder folder, bool writable);

    /// The path of every file written under the folder, however deep, sorted.
    std::vector<std::string> everythingIn(Folder folder) const;

private:
    bool existsAt(const std::filesystem::path& place) override;
    std::optional<std::string> readAt(const std::filesystem::path& place) override;
    std::vector<std::string> listAt(const std::filesystem::path& place) override;
    bool writeAt(const std::filesystem::path& place, std::string_view bytes) override;
    bool renameAt(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool removeAt(const std::filesystem::path& place) override;

    bool nextOperationFails() { return failing_.contains(operations_++); }
    bool changeFails(const std::filesystem::path& place);
    std::vector<std::string> filesUnder(const std::filesystem::path& place) const;

    std::map<std::string, std::string> contents_;
    std::set<Folder> readOnly_;
    std::set<int> failing_;
    int operations_ = 0;
    int writes_ = 0;
};

}  // namespace whisk
