/*
 * Builds one simulated device with the game on it, then changes its network, servers, ads and disk
 * while the game runs. The options given to the game hold callbacks that reach back into this
 * object to choose the device and wrap its ad network. The disk faults are also noted in flags,
 * from which diskTroubled() answers.
 */
#include "household.h"

#include <limits>

#include "support/sample_services.h"

namespace whisk {
namespace {

using Line = UnreliableServers::Line;

struct Size {
    int width;
    int height;
};

constexpr Size windowSizes[] = {{160, 96}, {213, 120}, {100, 167}, {1, 1}, {1500, 7}, {320, 240}};

}  // namespace

// The game is built last, since the callbacks from options() use the servers and the ads.
Household::Household(Dice& dice)
    : dice_(dice), ads_{.dice = dice}, servers_(dice), draws_(dice.oneIn(4)), game_(options()) {
    if (dice_.oneIn(3)) {
        changeLine();
    }
}

TestOptions Household::options() {
    return withSampleServices({
        .seed = static_cast<std::uint64_t>(dice_.between(1, std::numeric_limits<int>::max() - 1)),
        .width = windowSizes[0].width,
        .height = windowSizes[0].height,
        .prepare = [this](FakeDevice& fake) { chooseDevice(fake); },
        .plugIn =
            [this](Stage& stage, FakeDevice& fake) {
                // The wrapper must take hold of the old network before the device's pointer is
                // turned to it, or it would wrap itself. The device gets a bare pointer, so
                // ownership goes out with the return value.
                auto network = std::make_shared<UnreliableAds>(stage, *fake.device.adNetwork, ads_);
                fake.device.adNetwork = network.get();
                return network;
            },
    });
}

void Household::chooseDevice(FakeDevice& fake) {
    servers_.serve(fake);
    fake.system.facts.language = dice_.pick({"en", "en", "de", "ar", "ja", "xx"});
    fake.system.facts.manufacturer = dice_.pick({"Android Linux", "Linux", "iOS"});
    fake.audio.hasNativePlayer = dice_.oneIn(4);
}

void Household::toggleNetwork() {
    bool& reachable = game_.fake().reachability.reachable;
    reachable = !reachable;
}

void Household::changeLine() {
    // Spoiling stands twice, so it comes up two times in five.
    servers_.line = dice_.pick({Line::good, Line::slow, Line::spoiling, Line::spoiling, Line::silent});
}

void Household::toggleFailingAds() {
    ads_.failing = !ads_.failing;
}

void Household::failFileOperation() {
    // One at a time: a store that cannot be read twice running counts as broken, and is rightly given up.
    FakeFiles& files = game_.fake().files;
    files.forgetFailures();
    // The dice give 1 to 20, so the number passed is 0 to 19, mostly near 0.
    files.failOperation(dice_.mostlySmall(20) - 1);
    operationFailing_ = true;
}

void Household::toggleFullDisk() {
    setDiskFull(!diskFull_);
}

void Household::draw() {
    if (draws_) {
        game_.picture();
    }
}

void Household::resize() {
    if (draws_) {
        const Size size = dice_.pick(windowSizes);
        game_.resize(size.width, size.height);
    }
}

void Household::mendEverything() {
    game_.fake().reachability.reachable = true;
    game_.fake().files.forgetFailures();
    // Cleared along with the failures themselves, as diskTroubled() would otherwise go on excusing
    // lost unlocks.
    operationFailing_ = false;
    servers_.line = Line::good;
    ads_.failing = false;
    setDiskFull(false);
}

void Household::setDiskFull(bool full) {
    diskFull_ = full;
    for (const Folder folder : {Folder::storage, Folder::documents, Folder::user}) {
        game_.fake().files.setWritable(folder, !full);
    }
}

}  // namespace whisk
