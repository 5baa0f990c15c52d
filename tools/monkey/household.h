// One device with the game freshly installed on it, and all that can go wrong around it.
#pragma once

#include "dice.h"
#include "support/test_game.h"
#include "unreliable_ads.h"
#include "unreliable_servers.h"

namespace whisk {

class Household {
public:
    /// The dice choose the kind of device, and whether its very first start has a good line.
    explicit Household(Dice& dice);

    TestGame& game() { return game_; }
    GameRoot& root() { return game_.game().root(); }
    int rewardsGiven() const { return ads_.rewardsGiven; }
    /// A write may fail now.
    bool diskTroubled() const { return diskFull_ || operationFailing_; }

    void toggleNetwork();
    void changeLine();
    void toggleFailingAds();
    void failFileOperation();
    void toggleFullDisk();
    // Both do nothing in most households, since drawing costs more than all the rest together.
    void draw();
    void resize();
    /// Ends the faults that last.
    void mendEverything();

private:
    TestOptions options();
    void chooseDevice(FakeDevice& fake);
    void setDiskFull(bool full);

    Dice& dice_;
    AdWeather ads_;
    UnreliableServers servers_;
    bool draws_;
    bool diskFull_ = false;
    bool operationFailing_ = false;
    TestGame game_;
};

}  // namespace whisk
