// What the device plug-in's wrapper tells its listeners.
#pragma once

#include <string>

#include "runtime/event.h"

namespace whisk::extension {

/// Every event of the type `PACKAGE_REMOVED` is one of these.
struct PackageManagerEvent : Event {
    static constexpr EventType PACKAGE_REMOVED = "packagemanager:packageremoved";

    std::string packageName;
};

/// Every event of the type `ERROR` is one of these.
struct ErrorEvent : Event {
    static constexpr EventType ERROR = "error";

    std::string text;
};

}  // namespace whisk::extension
