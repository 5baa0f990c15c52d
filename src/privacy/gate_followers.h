// What the start-up gate sets going in the rooms above its own. Any of the callbacks may be left empty.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/task.h"

namespace whisk {

/// As much of the network watcher as push notifications ask.
class NetworkWatcher {
public:
    virtual ~NetworkWatcher() = default;
    virtual bool isConnected() const = 0;
};

/// The rights of the installed-games registry, as it last read them.
struct RegistryRights {
    bool enabledWrite = false;
    bool enabledRead = false;
};

struct GateFollowers {
    /// On the gate's first tick.
    Callback setUpAppGroup;
    /// In the final step, but not on iOS. Two comma lists; one that is unset comes as the empty text.
    std::function<void(const std::string& appIds, const std::string& appKeys)> scanInstalledGames;
    /// In the final step, just before "CONSENT_ACQUIRE". The gate keeps the watcher.
    std::function<std::unique_ptr<NetworkWatcher>()> makeNetworkWatcher;
    /// After the consent button's form: has the registry read its rights again. None without a registry.
    std::function<std::optional<RegistryRights>()> reloadRegistryRights;
};

}  // namespace whisk
