// What the device says about itself, and the two ways out of the game: a link, and quitting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace whisk {

struct SystemInfo {
    std::string language;        ///< "en", "de"; with the region for Chinese only: "zh-CN", "zh-TW"
    std::string manufacturer;    ///< holds "Android", "iOS", "Mac" or "Linux"
    std::string runtimeVersion;  ///< begins with the platform code: "AND", "IOS", "WIN", "MAC" or "LNX"
    std::string applicationId;
    std::string applicationVersion;
    int screenWidth = 0;  ///< pixels that the game fills
    int screenHeight = 0;
    double screenInches = 0;  ///< the diagonal; 0 when unknown
    bool tablet = false;
};

class System {
public:
    virtual ~System() = default;

    virtual SystemInfo info() const = 0;
    /// By the local calendar.
    virtual int year() const = 0;
    /// One for each network interface; empty for an interface without one.
    virtual std::vector<std::string> hardwareAddresses() const = 0;

    /// Opens a web or store address outside the game. Any other address is logged and refused.
    bool openLink(std::string_view url);

    /// The game ends after the frame under way, with the notification `exiting`.
    virtual void quit() = 0;

protected:
    virtual bool launch(const std::string& url) = 0;
};

}  // namespace whisk
