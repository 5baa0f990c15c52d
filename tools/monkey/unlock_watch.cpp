/*
 * Compares the unlocks in the game's store from one check to the next, and throws when one has
 * vanished or a rewarded ad brought none. A restart is checked on both sides, so that what was
 * saved must also be read back.
 */
#include "unlock_watch.h"

#include <stdexcept>
#include <utility>

#include "screens/decorate/decorate_table.h"
#include "shell/save_store.h"

namespace whisk {
namespace {

std::set<std::string> unlockedIn(const Store& store) {
    std::set<std::string> keys;
    for (const DecorateRow& row : decorateRows()) {
        for (int tab = 1; tab <= row.tabs(); ++tab) {
            if (std::string key = unlockKey(row.screenDigit, tab); store.number(key) == 1) {
                keys.insert(std::move(key));
            }
        }
    }
    return keys;
}

}  // namespace

void UnlockWatch::check() {
    const auto before = std::exchange(unlocked_, unlockedIn(household_.root().sharedobj));
    for (const std::string& key : before) {
        if (!unlocked_.contains(key)) {
            throw std::runtime_error("the unlock " + key + " is lost");
        }
    }
    const int rewardsBefore = std::exchange(rewardsSeen_, household_.rewardsGiven());
    // However many rewards came since the last check, one new unlock is enough.
    if (rewardsSeen_ > rewardsBefore && unlocked_ == before) {
        throw std::runtime_error("an ad was watched to its reward, and nothing is unlocked");
    }
}

void UnlockWatch::restart() {
    check();
    // What was earned in this run may have had no way to the disk; the older unlocks have no excuse.
    if (household_.diskTroubled()) {
        // With A unlocked at the start and B since, only A must survive this restart.
        unlocked_ = unlockedAtStart_;
    }
    household_.game().restart();
    check();
    unlockedAtStart_ = unlocked_;
}

}  // namespace whisk
