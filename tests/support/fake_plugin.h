// A device plug-in that answers from a table.
#pragma once

#include <map>
#include <vector>

#include "platform/device_plugin.h"

namespace whisk {

class FakePlugin : public DevicePlugin {
public:
    bool contextFails = false;
    /// By function; a call of any other throws.
    std::map<std::string, std::string> answers{{"deviceUniqueId", "plug-in-device-7777"}};

    int contextsMade = 0;
    /// Each as "function(argument)".
    std::vector<std::string> calls;
    /// Sends a status notice to the context that was made last.
    PluginContext::StatusListener sendStatus;

    std::unique_ptr<PluginContext> createContext(std::string_view /*id*/,
                                                 PluginContext::StatusListener listener) override {
        if (contextFails) {
            return nullptr;
        }
        ++contextsMade;
        sendStatus = std::move(listener);
        return std::make_unique<Context>(*this);
    }

private:
    struct Context : PluginContext {
        explicit Context(FakePlugin& owner) : plugin(owner) {}

        std::string call(std::string_view function, std::string_view argument) override {
            plugin.calls.push_back(std::string(function) + "(" + std::string(argument) + ")");
            return plugin.answers.at(std::string(function));
        }

        FakePlugin& plugin;
    };
};

}  // namespace whisk
