// The maker's own native plug-in, on the platforms that have one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace whisk {

/// A connection to the plug-in; it ends with the object.
class PluginContext {
public:
    using StatusListener = std::function<void(const std::string& code, const std::string& level)>;

    virtual ~PluginContext() = default;

    /// The function's answer as text, a flag as "true" or "false". Throws when the plug-in fails.
    virtual std::string call(std::string_view function, std::string_view argument) = 0;
};

class DevicePlugin {
public:
    virtual ~DevicePlugin() = default;

    /// None when it cannot be created. The listener gets the plug-in's status notices while the context
    /// lives.
    virtual std::unique_ptr<PluginContext> createContext(std::string_view id,
                                                         PluginContext::StatusListener listener) = 0;
};

}  // namespace whisk
