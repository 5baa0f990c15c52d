// The registry of the maker's games on this device, by their game keys. The games tell each other through
// copies of it in places that all of them can reach.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nimbrel/client_context.h"
#include "platform/files.h"

namespace whisk {

class StorageInstalledGames {
public:
    /// Loads the registry and adds this game, as far as the rights allow.
    StorageInstalledGames(const ClientContext& context, const std::string& gameKey);

    /// Reads the rights and the app group's state again. The list stays as it is.
    void loadStorageRights();
    bool enabledWrite() const { return enabledWrite_; }
    bool enabledRead() const { return enabledRead_; }

    /// The keys as a comma list. Ask the read right before sending it anywhere.
    std::string istalledGames() const;
    void installedGamesRemoveThis(const std::string& game);
    /// Adds the games whose folders lie beside this one's. The two comma lists are paired by position.
    void retrieveInstalledGamesFromExternalFilesDir(const std::string& currentKey, std::string_view appIds,
                                                    std::string_view appKeys);

private:
    bool supportExternalWrite() const;
    void loadInstalledGames();
    void loadFromAppGroup();
    void merge(std::string_view text);
    bool listed(const std::string& game) const;
    void add(const std::string& game);
    void saveInstalledGames();
    void saveStringFile(const std::string& text, Folder folder);
    std::vector<Folder> folders(bool withShared) const;

    ClientContext context_;
    std::string directory_;
    std::vector<std::string> games_;
    bool externalWrite_ = false;
    bool enabledWrite_ = false;
    bool enabledRead_ = false;
    bool enabledAppGroup_ = false;
    bool loaded_ = false;  ///< the list holds what the other games had written
};

}  // namespace whisk
