// An English Android tablet, until a test says otherwise.
#pragma once

#include "platform/reachability.h"
#include "platform/system.h"

namespace whisk {

class FakeSystem : public System {
public:
    // Designated initializers must follow the order in which `SystemInfo` declares its members, or
    // this does not compile.
    SystemInfo facts{.language = "en",
                     .manufacturer = "Android Linux",
                     .runtimeVersion = "AND 1.0",
                     .applicationId = "com.example.whisk",
                     .applicationVersion = "1.0.0",
                     .screenWidth = 1280,
                     .screenHeight = 768,
                     .screenInches = 10,
                     .tablet = true};
    int calendarYear = 2026;
    // The blank entry comes first, so code that takes the first address without looking meets an
    // empty string.
    std::vector<std::string> addresses{"", "02:00:00:00:00:01"};

    std::vector<std::string> openedLinks;
    bool quitAsked = false;

    SystemInfo info() const override { return facts; }
    int year() const override { return calendarYear; }
    std::vector<std::string> hardwareAddresses() const override { return addresses; }
    // Only leaves a note: the test runs on and can check that the game asked to quit.
    void quit() override { quitAsked = true; }

private:
    // Opens nothing. It reports success each time, and the links stay in the order in which they
    // were asked for.
    bool launch(const std::string& url) override {
        openedLinks.push_back(url);
        return true;
    }
};

class FakeReachability : public Reachability {
public:
    /// Listeners hear of a change at the next poll.
    bool reachable = true;

    bool isReachable() const override { return reachable; }
};

}  // namespace whisk
