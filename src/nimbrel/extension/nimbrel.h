// The wrapper of the maker's device plug-in, in two builds: the device build talks to the plug-in, and the
// default build, for platforms without one, answers by itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/event.h"

namespace whisk {
struct Device;
}

namespace whisk::extension {

/// The dispatcher is hidden, since `Scope::listen` would go past `addEventListener` below.
class Nimbrel : protected EventDispatcher {
public:
    static constexpr std::string_view EXT_CONTEXT_ID = "com.nimbrel.Plugin";
    static constexpr std::string_view VERSION_DEFAULT = "0";
    static constexpr std::string_view IMPLEMENTATION_DEFAULT = "unknown";
    static constexpr std::string_view VENDOR = "vendor";

    virtual bool isSupported() = 0;
    virtual std::string version() const = 0;
    virtual std::string nativeVersion() = 0;
    virtual std::string implementation() = 0;
    /// A failure of the plug-in is thrown.
    std::string uniqueId(std::string_view type = VENDOR) { return readUniqueId(type); }

    /// As any dispatcher's, but the plug-in is told, since it watches for removed packages only when asked.
    Handle addEventListener(EventType type, EventHandler handler, int priority = 0);

private:
    virtual std::string readUniqueId(std::string_view type) = 0;
    virtual void watchRemovedPackages() {}
};

/// Holds the one wrapper from its first use until `dispose`.
class Service {
public:
    explicit Service(Device& device) : device_(device) {}

    // Each of these makes the wrapper if there is none, and throws when the plug-in cannot be reached.

    void init() { service(); }
    Nimbrel& service();
    bool isSupported() { return service().isSupported(); }

    void dispose() { instance_.reset(); }

private:
    Device& device_;
    std::unique_ptr<Nimbrel> instance_;
};

}  // namespace whisk::extension
