/*
 * Tests file access below the install and storage folders on a real disk, inside a scratch folder.
 * It covers the ordinary operations, paths that try to leave their folder, and writes that break
 * off. The broken writes run in a child process, and the parent then looks at what they left on
 * the disk.
 */
#include "platform/desktop/disk_files.h"

#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace whisk {
namespace {

using Names = std::vector<std::string>;
using namespace std::string_literals;

class DiskFilesTest : public testing::Test {
protected:
    /// The kernel refuses to let any file grow beyond 4 bytes, and raises SIGXFSZ.
    bool writeToAFullDisk() {
        // Without this, death by SIGXFSZ could leave a core file. Lowered hard limits can't be
        // raised again by an ordinary process, so call this method only in the child of a death
        // test.
        const rlimit noCore{0, 0};
        const rlimit fourBytes{4, 4};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &fourBytes);
        return files.write(Folder::storage, "save", "the new content");
    }

    ScratchFolder scratch;
    // Built from scratch.path(), so scratch must be declared first.
    DiskFiles files{{.install = scratch.path() / "install", .storage = scratch.path() / "storage"}};
};

TEST_F(DiskFilesTest, WritesListsRenamesAndRemoves) {
    // Leading and doubled slashes are dropped, so this is the a/two listed below. The s suffix
    // keeps the zero byte and the y behind it.
    EXPECT_TRUE(files.write(Folder::storage, "/a//two", "x\0y"s));
    EXPECT_TRUE(files.write(Folder::storage, "a/empty", ""));
    EXPECT_EQ(files.list(Folder::storage, "a"), (Names{"empty", "two"}));
    EXPECT_EQ(files.read(Folder::storage, "a/empty"), "");
    // A folder reads as nullopt, unlike an empty file, which reads as an empty string.
    EXPECT_EQ(files.read(Folder::storage, "a"), std::nullopt);
    EXPECT_FALSE(files.write(Folder::storage, "a/two/below", "x"));

    EXPECT_TRUE(files.rename(Folder::storage, "a/two", "b/two"));
    EXPECT_EQ(files.read(Folder::storage, "b/two"), "x\0y"s);
    EXPECT_TRUE(files.remove(Folder::storage, "b"));
    EXPECT_FALSE(files.exists(Folder::storage, "b/two"));
    EXPECT_EQ(files.list(Folder::storage, "b"), Names{});
}

TEST_F(DiskFilesTest, StaysInsideItsFolders) {
    ASSERT_TRUE(files.write(Folder::storage, "kept", "x"));
    for (const std::string& path : {"../out"s, "a/../../out"s, "..\0/out"s, ""s, "/."s}) {
        EXPECT_FALSE(files.write(Folder::storage, path, "x")) << path;
        EXPECT_FALSE(files.remove(Folder::storage, path)) << path;
    }
    EXPECT_FALSE(files.read(Folder::storage, "../storage/kept"));
    EXPECT_FALSE(files.write(Folder::install, "art", "x"));
    EXPECT_EQ(files.list(Folder::storage, ""), Names{"kept"});
}

TEST_F(DiskFilesTest, KeepsTheOldContentWhenAWriteFailsOrIsKilledHalfWay) {
    ASSERT_TRUE(files.write(Folder::storage, "save", "the old content"));

    // With the signal ignored, the write fails after 4 of its 15 bytes and returns false, which
    // becomes exit code 0.
    EXPECT_EXIT((std::signal(SIGXFSZ, SIG_IGN), _exit(writeToAFullDisk())), testing::ExitedWithCode(0), "");
    EXPECT_EQ(files.list(Folder::storage, ""), Names{"save"});
    // Here the signal kills the child in the middle of the write, so no clean-up code can run in
    // it.
    EXPECT_EXIT(writeToAFullDisk(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(files.read(Folder::storage, "save"), "the old content");
    EXPECT_EQ(files.list(Folder::storage, ""), Names{"save"});
}

}  // namespace
}  // namespace whisk
