/*
 * Keeps a list of game keys in memory, with copies on the device, and makes loading and changing
 * it depend on two consent rights. The constructor's order matters, since each step reads flags
 * set before it: rights, then use of the shared folders, then loading, and this game's key last.
 * Loading merges the copies into the list; adding or removing a key saves at once. While an app
 * group is enabled, its value replaces both files and store.
 */
#include "nimbrel/storage_installed_games.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "nimbrel/app_group.h"
#include "nimbrel/cache_folder.h"
#include "nimbrel/utils/comma_list.h"
#include "platform/application_services.h"
#include "platform/device.h"
#include "platform/stores.h"
#include "platform/system.h"
#include "runtime/log.h"
#include "services/text_record.h"

namespace whisk {
namespace {

constexpr const char* FILE_NAME = "/installedGames.str";
constexpr const char* FILE_NAME_APP_GROUP = "installedGames";
constexpr const char* storeKey = "list";
// merge drops shorter pieces, and with them the empty piece that splitting an empty text gives.
constexpr std::size_t shortestKey = 3;

void trace(std::string_view message) {
    log::debug("[StorageInstalledGames] [StorageInstalledGames] {}", message);
}

/// A package id becomes a step of a path: letters, digits, "_" and single dots between them.
bool isPackageId(std::string_view id) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";
    // An empty id or "." would name the parent folder itself instead of a game's.
    return !id.empty() && id != "." && id.find_first_not_of(allowed) == std::string_view::npos &&
           id.find("..") == std::string_view::npos;
}

/// A key's last pairing holds. One with an id that could lead elsewhere leaves that key unpaired.
std::map<std::string, std::string> packagesByKey(std::string_view appIds, std::string_view appKeys) {
    const auto ids = splitCommaList(appIds);
    const auto keys = splitCommaList(appKeys);
    std::map<std::string, std::string> packages;
    for (std::size_t index = 0; index < std::min(ids.size(), keys.size()); ++index) {
        if (!keys[index].empty()) {
            packages[keys[index]] = ids[index];
        }
    }
    // Runs after the loop so that an unfit id cannot bring an earlier pairing back: keys "abc,abc"
    // with ids "com.a,x/y" first give abc the id "x/y" and then leave it out altogether.
    std::erase_if(packages, [](const auto& pairing) { return !isPackageId(pairing.second); });
    return packages;
}

}  // namespace

StorageInstalledGames::StorageInstalledGames(const ClientContext& context, const std::string& gameKey)
    : context_(context), directory_(clientFolder("installedList")) {
    loadStorageRights();
    externalWrite_ = supportExternalWrite();
    loadInstalledGames();
    add(gameKey);
}

void StorageInstalledGames::loadStorageRights() {
    if (AppGroup::exists() && AppGroup::instance().isEnabled()) {
        enabledAppGroup_ = true;
        trace("AppGroup ENABLED");
    }
    enabledWrite_ = context_.consent.has(Right::createPersonalisedAds);
    trace(enabledWrite_ ? "Writing Enabled!" : "Writing Disabled!");
    enabledRead_ = context_.consent.has(Right::selectPersonalisedAds);
    trace(enabledRead_ ? "Reading Enabled" : "Reading Disabled");
}

std::string StorageInstalledGames::istalledGames() const {
    return joinCommaList(games_);
}

void StorageInstalledGames::installedGamesRemoveThis(const std::string& game) {
    // The right is tested before the erase, so without it the list in memory keeps the key too.
    if (enabledWrite_ && std::erase(games_, game) > 0) {
        saveInstalledGames();
    }
}

void StorageInstalledGames::retrieveInstalledGamesFromExternalFilesDir(const std::string& currentKey,
                                                                       std::string_view appIds,
                                                                       std::string_view appKeys) {
    const auto* services = context_.device.applicationServices;
    if (!enabledWrite_ || !enabledRead_ || services == nullptr) {
        return;
    }
    const auto packages = packagesByKey(appIds, appKeys);
    const auto own = packages.find(currentKey);
    const bool paired = own != packages.end();
    // The text before this game's own id is the folder where the others would lie: for
    // "/ext/com.a.one/files" and "com.a.one" endPos is 5, so the id "com.a.two" is looked for at
    // "/ext/com.a.two". A missing path becomes empty, and the id, itself never empty, is not found
    // there.
    const auto path = services->externalFilesPath().value_or("");
    const auto endPos = paired ? path.find(own->second) : std::string::npos;
    const bool found = endPos != std::string::npos;
    log::debug("[StorageInstalledGames] appDic current key :{} endPos : {}", paired ? own->second : "null",
               found ? int(endPos) : -1);
    if (!found) {
        return;
    }
    for (const auto& [key, package] : packages) {
        if (context_.device.files.existsOnDevice(path.substr(0, endPos) + package)) {
            add(key);
        }
    }
}

bool StorageInstalledGames::supportExternalWrite() const {
    if (!enabledWrite_) {
        return false;
    }
    const auto manufacturer = context_.device.system.info().manufacturer;
    trace("[supportExternalWrite()] : " + manufacturer);
    return !isAppleDevice(manufacturer) && canWriteDocuments(context_.device.files, directory_);
}

void StorageInstalledGames::loadInstalledGames() {
    if (!enabledRead_) {
        return;
    }
    // Set even when no copy exists yet, so that the first game can create the shared ones.
    loaded_ = true;
    if (enabledAppGroup_) {
        loadFromAppGroup();
        return;
    }
    for (const Folder folder : folders(true)) {
        const auto file = context_.device.files.read(folder, directory_ + FILE_NAME);
        // A missing file or a record that cannot be decoded counts as an empty list, and the other
        // copies are still merged.
        merge(decodeTextRecord(file.value_or("")).value_or(""));
    }
    merge(context_.device.stores.open(directory_).text(storeKey).value_or(""));
}

void StorageInstalledGames::loadFromAppGroup() {
    trace(fmt::format("loadInstalledGames() _enabledAppGroup is Active, will attempt to retrieve key : {}",
                      FILE_NAME_APP_GROUP));
    const auto value = AppGroup::instance().getKeyValue(FILE_NAME_APP_GROUP);
    const auto shown = value ? maskedList(*value) : "NULL";
    trace("loadInstalledGames() value of retrieve key : " + shown);
    trace("loadInstalledGames() : key value returned : " + shown);
    merge(value.value_or(""));
}

// Appends new keys back to front: into an empty list, "abc,de,xyz" puts xyz, then abc, as de is
// shorter than three characters. Keys already held keep their place, so copies read earlier decide
// the order.
void StorageInstalledGames::merge(std::string_view text) {
    const auto pieces = splitCommaList(text);
    for (const auto& game : std::views::reverse(pieces)) {
        if (game.size() >= shortestKey && !listed(game)) {
            games_.push_back(game);
        }
    }
}

bool StorageInstalledGames::listed(const std::string& game) const {
    return std::ranges::find(games_, game) != games_.end();
}

void StorageInstalledGames::add(const std::string& game) {
    if (enabledWrite_ && !listed(game)) {
        games_.push_back(game);
        saveInstalledGames();
    }
}

void StorageInstalledGames::saveInstalledGames() {
    const auto text = istalledGames();
    // A list that was never read lacks the other games' keys, and would wipe them from the shared copies.
    const bool withShared = enabledRead_ && loaded_;
    // The group's value is shared as a whole, so without the read right, or with a list that was
    // never loaded, nothing is written here.
    if (enabledAppGroup_) {
        if (withShared) {
            const bool accepted = AppGroup::instance().setKeyValue(FILE_NAME_APP_GROUP, text);
            trace(fmt::format("saveInstalledGames() : Saved to AppGroup answer : {}", accepted));
        }
        return;
    }
    for (const Folder folder : folders(withShared)) {
        saveStringFile(text, folder);
    }
    auto& store = context_.device.stores.open(directory_);
    store.setText(storeKey, text);
    store.flush();
    trace("saveInstalledGames() : Saved to String File");
}

void StorageInstalledGames::saveStringFile(const std::string& text, Folder folder) {
    const auto record = encodeTextRecord(text);
    // A failure is only traced, so the remaining folders still get their copies.
    if (!context_.device.files.write(folder, directory_ + FILE_NAME, record) || record.empty()) {
        trace("saveStringFile() : a copy could not be written");
    }
}

// Loading passes true, yet reaches the shared folders only if externalWrite_ was granted as well.
std::vector<Folder> StorageInstalledGames::folders(bool withShared) const {
    if (withShared && externalWrite_) {
        return {Folder::storage, Folder::documents, Folder::user};
    }
    return {Folder::storage};
}

}  // namespace whisk
