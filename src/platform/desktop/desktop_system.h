// A Linux desktop's answers about itself.
#pragma once

#include <chrono>

#include "platform/reachability.h"
#include "platform/system.h"

namespace whisk {

class SdlWindow;

class DesktopSystem : public System {
public:
    explicit DesktopSystem(SdlWindow& window) : window_(window) {}

    SystemInfo info() const override;
    int year() const override;
    std::vector<std::string> hardwareAddresses() const override;
    void quit() override;

private:
    bool launch(const std::string& url) override;

    SdlWindow& window_;
};

/// Reachable while an interface other than loopback is up and has an address. It sends nothing to find out.
class DesktopReachability : public Reachability {
public:
    DesktopReachability() { look(); }

    bool isReachable() const override { return reachable_; }
    void poll() override;

private:
    void look();

    bool reachable_ = false;
    std::chrono::steady_clock::time_point lastLook_;
};

}  // namespace whisk
