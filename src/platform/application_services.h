// What the system knows of this application and device beyond the runtime's own facts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace whisk {

class ApplicationServices {
public:
    virtual ~ApplicationServices() = default;

    /// From now on `defaultText` reads the defaults that the whole application shares, where the ad
    /// network's consent form leaves its IAB TCF keys.
    virtual void useSharedDefaults() = 0;
    virtual std::optional<std::string> defaultText(std::string_view key) const = 0;

    virtual std::string uniqueId() = 0;
    /// The path of this application's own external-files folder, where the device has one.
    virtual std::optional<std::string> externalFilesPath() const = 0;
};

}  // namespace whisk
