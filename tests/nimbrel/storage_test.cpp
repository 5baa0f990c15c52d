/*
 * Checks what is kept between runs: texts in a cache folder, and the registry of installed games
 * that several games share. The tests plant copies or bar folders and rights before they construct
 * the object, since construction already chooses a root or reads and saves the list. They then
 * compare the copies left in the fake folders, the local store or the app group.
 */
#include <gmock/gmock.h>

#include "nimbrel/app_group.h"
#include "nimbrel/cache_folder.h"
#include "nimbrel/storage_installed_games.h"
#include "platform/application_services.h"
#include "services/text_record.h"
#include "support/promotion_rig.h"

namespace whisk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Cache : public testing::Test, public PromotionRig {
protected:
    FakeFiles& files = fake().files;
};

TEST_F(Cache, AFailedWriteKeepsTheOldTextAndAnOverLongOneLeavesNothing) {
    CacheFolder cache(context(), "own");
    const std::string longest(longestRecordText, 'x');
    cache.saveString(longest, "a");
    // Counts from here, so 0 is the very next operation.
    files.failOperation(0);
    cache.saveString("lost", "a");
    EXPECT_EQ(cache.loadString("a"), longest);

    // One character over the limit. The old text is given up as well, although the file a remains.
    cache.saveString(longest + "x", "a");
    EXPECT_EQ(cache.loadString("a"), "");
    EXPECT_THAT(files.everythingIn(Folder::documents), ElementsAre("own/a", "own/support.tss"));
}

TEST_F(Cache, ChoosesItsRootOnceAndAsksTheRightEveryTime) {
    files.setWritable(Folder::documents, false);
    CacheFolder barred(context(), "barred");
    // Too late for barred, which settled on the storage folder when it was constructed. The same
    // holds for early, constructed without rights.
    files.setWritable(Folder::documents, true);
    consent.rights.clear();
    CacheFolder early(context(), "early");
    early.saveString("text", "refused");

    consent.rights = {Right::storage};
    barred.saveString("text", "a");
    early.saveString("text", "a");
    EXPECT_THAT(files.everythingIn(Folder::storage), ElementsAre("barred/a", "early/a"));
    EXPECT_THAT(files.everythingIn(Folder::documents), IsEmpty());

    consent.rights.clear();
    // The file is still there, but the right is asked for reading too.
    EXPECT_EQ(early.loadString("a"), "");
}

class Registry : public Cache {
protected:
    void plant(Folder folder, std::string_view text) { files.write(folder, path, encodeTextRecord(text)); }
    // A copy that is missing or cannot be decoded reads as empty.
    std::string copyIn(Folder folder) {
        return decodeTextRecord(files.read(folder, path).value_or("")).value_or("");
    }
    Store& localStore() { return fake().stores.open("tolvane/installedList"); }

    const std::string path = "tolvane/installedList/installedGames.str";
};

TEST_F(Registry, UnitesAllCopiesAndSavesTheWholeToEachThatCanBeWritten) {
    plant(Folder::storage, "aaa,bbb");
    plant(Folder::documents, "ccc,,no,aaa");
    plant(Folder::user, "ddd");
    localStore().setText("list", "eee");
    files.setWritable(Folder::user, false);
    StorageInstalledGames registry(context(), "own");

    // The order fits reading each copy from its last key to its first: aaa,bbb gives bbb,aaa, then
    // the documents add only ccc. The repeated aaa, the empty entry and no add nothing.
    EXPECT_EQ(registry.istalledGames(), "bbb,aaa,ccc,ddd,eee,own");
    registry.installedGamesRemoveThis("ccc");
    EXPECT_THAT((std::array{copyIn(Folder::storage), copyIn(Folder::documents), *localStore().text("list")}),
                testing::Each("bbb,aaa,ddd,eee,own"));
}

TEST_F(Registry, WithoutTheWriteRightItOnlyReads) {
    plant(Folder::storage, "aaa");
    consent.rights.erase(Right::createPersonalisedAds);
    StorageInstalledGames registry(context(), "own");
    registry.installedGamesRemoveThis("aaa");

    EXPECT_EQ(registry.istalledGames(), "aaa");
    // The one write is the planted copy: neither the game's own key nor the removal was saved.
    EXPECT_EQ(files.writes(), 1);
}

TEST_F(Registry, WhatItCouldNotReadItNeverOverwritesForTheOtherGames) {
    plant(Folder::documents, "theirs");
    consent.rights.erase(Right::selectPersonalisedAds);
    StorageInstalledGames registry(context(), "own");
    // This folder held no copy, so writing here loses nothing, while the documents keep a list
    // that was not read.
    EXPECT_EQ(copyIn(Folder::storage), "own");

    consent.rights.insert(Right::selectPersonalisedAds);
    registry.loadStorageRights();
    // The right is back, but the documents were unread at construction, so saving must still leave
    // them alone.
    registry.installedGamesRemoveThis("own");
    EXPECT_TRUE(registry.enabledRead());
    EXPECT_EQ(copyIn(Folder::documents), "theirs");
}

TEST_F(Registry, LivesInTheAppGroupAloneOnceThatIsReadyOnAnAppleDevice) {
    auto& store = fake().appGroup;
    {
        // The block ends this group before the next is made on the same store. Here even a
        // finished set-up does not enable it.
        const auto elsewhere = AppGroup::init(&store, "Android Linux", "12345678");
        store.finishSetUp();
        EXPECT_FALSE(elsewhere->isEnabled());
    }
    fake().system.facts.manufacturer = "iOS";
    const auto group = AppGroup::init(&store, "iOS", "12345678");
    EXPECT_FALSE(group->isEnabled());
    store.finishSetUp();
    store.values["installedGames"] = "theirs";
    const StorageInstalledGames registry(context(), "own");

    EXPECT_EQ(store.setUpWith->groupIdentifier, "group.tolvane");
    EXPECT_EQ(store.values["installedGames"], "theirs,own");
    // With the group enabled, the registry touches no file at all, not even to read.
    EXPECT_EQ(files.operations(), 0);
}

TEST_F(Registry, AnAppGroupThatCannotBeSetUpStaysDisabled) {
    fake().appGroup.setUpFails = true;
    const auto group = AppGroup::init(&fake().appGroup, "iOS", "12345678");

    EXPECT_FALSE(group->isEnabled());
    EXPECT_FALSE(group->setKeyValue("key", "value"));
}

TEST_F(Registry, TheScanFindsNeighbouringPackagesAndLooksNowhereElse) {
    struct Services : ApplicationServices {
        std::string path;
        void useSharedDefaults() override {}
        std::optional<std::string> defaultText(std::string_view) const override { return std::nullopt; }
        std::string uniqueId() override { return {}; }
        std::optional<std::string> externalFilesPath() const override { return path; }
    } services;
    // The game's own folder lies two levels below data, where the neighbouring packages are found.
    services.path = (files.root(Folder::user) / "data/com.own/files").string();
    device().applicationServices = &services;
    // The files serve only to make their folders exist. private/inner and a..b are there so that a
    // scan which accepted such names would find them.
    for (const char* file : {"data/com.own/files/a", "data/com.other/a", "data/com.twice/a",
                             "data/private/inner/a", "data/a..b/a"}) {
        files.write(Folder::user, file, "");
    }
    StorageInstalledGames registry(context(), "own");

    // No package is given for the key own, and nothing is found, although data/com.other exists.
    registry.retrieveInstalledGamesFromExternalFilesDir("own", "com.other", "other");
    EXPECT_EQ(registry.istalledGames(), "own");
    // Packages and keys pair up by position. Only com.other adds its key: com.absent has no
    // folder, names that are empty or hold a slash or two dots are passed over, twice is given for
    // two packages, and unpaired has none.
    registry.retrieveInstalledGamesFromExternalFilesDir(
        "own", "com.own,com.absent,private/inner,,a..b,com.other,com.twice,a/b",
        "own,absent,slash,empty,dots,other,twice,twice,unpaired");
    EXPECT_EQ(copyIn(Folder::user), "own,other");
}

}  // namespace
}  // namespace whisk
