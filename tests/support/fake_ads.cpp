/*
 * Listeners hear of an answer only when the network's `later` queue is polled, not from inside
 * `load` or `initialise`. A slot takes over the network's `answer` when it is made, so a change
 * there reaches only slots made afterwards.
 */
#include "support/fake_ads.h"

#include <stdexcept>

namespace whisk {

void FakeAdSlot::load(const AdRequest& request) {
    if (answer == Answer::exception) {
        // Thrown before the request is recorded, so `requests` does not show this attempt.
        throw std::runtime_error("the load would not start");
    }
    requests.push_back(request);
    pending_.cancel();
    // `answer` is read when the task runs, so a test may still change it after the load. Silence
    // and exception send no notice at that point.
    pending_ = later_.post([this] {
        if (answer == Answer::ad) {
            loaded = true;
            notices.loaded();
        } else if (answer == Answer::error) {
            notices.loadFailed(3);
        }
    });
}

void FakeAdSlot::show() {
    loaded = false;
    ++shows;
}

Handle FakeAdNetwork::initialise(Callback initialised) {
    ++initialisations;
    return later.post(std::move(initialised));
}

std::unique_ptr<AdSlot> FakeAdNetwork::createSlot(AdKind kind, const std::string& unit, AdNotices notices) {
    auto made = std::make_unique<FakeAdSlot>(unit, std::move(notices), answer, later);
    slots[kind] = made.get();
    return made;
}

std::unique_ptr<AdBannerView> FakeAdNetwork::createBanner(const std::string& /*unit*/, AdNotices notices) {
    return std::make_unique<FakeAdBanner>(std::move(notices));
}

}  // namespace whisk
