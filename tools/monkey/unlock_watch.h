// Keeps the game to its promise that a tab of decorations, once earned, stays unlocked.
#pragma once

#include <set>
#include <string>

#include "household.h"

namespace whisk {

/// Throws when an unlock is lost.
class UnlockWatch {
public:
    explicit UnlockWatch(Household& household) : household_(household) {}

    void check();
    /// Restarts the game, between two checks.
    void restart();

    int unlocks() const { return static_cast<int>(unlocked_.size()); }

private:
    Household& household_;
    std::set<std::string> unlocked_;
    std::set<std::string> unlockedAtStart_;
    int rewardsSeen_ = 0;
};

}  // namespace whisk
