// A device plug-in for a device without one. It answers every call, and its identifier tells nothing.
#pragma once

#include "platform/device_plugin.h"

namespace whisk {

class SamplePlugin : public DevicePlugin {
public:
    std::unique_ptr<PluginContext> createContext(std::string_view id,
                                                 PluginContext::StatusListener listener) override;
};

}  // namespace whisk
