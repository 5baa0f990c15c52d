// One showing of a sample ad. Like a real one, which is a window of its own, it lies above everything, sends
// the game to the background, and keeps the keys and the window's notifications to itself until it is closed.
#pragma once

#include "platform/ad_network.h"
#include "runtime/scope.h"

namespace whisk {

class SampleAdCard {
public:
    static constexpr int secondsToReward = 4;

    /// Opens at once. The notices must outlive the card.
    SampleAdCard(Stage& stage, bool rewarding, const AdNotices& notices);
    ~SampleAdCard();

    static const char* symbolOf(bool rewarding) { return rewarding ? "sampleRewardAd" : "sampleAd"; }

private:
    void intercept(Event& event);
    void stayOnTop();
    void startCountdown();
    void countDown();
    void close();

    const AdNotices& notices_;
    std::shared_ptr<Clip> card_;
    int secondsLeft_ = secondsToReward;
    bool windowActive_ = true;
    Scope scope_;
    Handle countdown_;
};

}  // namespace whisk
