// A key-value store that the applications of one group share.
#pragma once

#include <optional>
#include <string>

#include "runtime/task.h"

namespace whisk {

struct AppGroupSetUp {
    enum class Storage { contentProvider };

    std::string setUpValue;
    std::string groupIdentifier;
    Storage storage = Storage::contentProvider;
};

class AppGroupStore {
public:
    virtual ~AppGroupStore() = default;

    /// `initialised` runs later, and not at all once the handle is cancelled. Throws when the set-up fails.
    virtual Handle setUp(const AppGroupSetUp& group, Callback initialised) = 0;

    virtual std::optional<std::string> value(const std::string& key) const = 0;
    /// False when the store refuses it.
    virtual bool setValue(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;
    virtual void removeAll() = 0;
};

}  // namespace whisk
