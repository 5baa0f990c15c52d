// The events of the ad wrapper. They are plain, and each reaches its listeners before the wrapper's next
// step.
#pragma once

#include "runtime/event.h"

namespace whisk {

struct AdEvents : EventDispatcher {
    /// An ad that was asked for will not show, or a load was refused. The interstitial and the reward slot
    /// share it.
    static constexpr EventType FAILED_LOAD = "FAILED_LOAD";
    static constexpr EventType SCREEN_PRESENTED = "SCREEN_PRESENTED";
    static constexpr EventType SCREEN_DISMISSED = "SCREEN_DISMISSED";
    /// A wait has ended without an ad, or the banner's delay is over.
    static constexpr EventType TIMER_ENDED = "TIMER_ENDED";
    static constexpr EventType DESTROY_BANNER = "DESTROY_BANNER";
    /// The wrapper has dealt with an activation, so loads are allowed again.
    static constexpr EventType ACTIVATE_ON = "ACTIVATE_ON";

    static constexpr EventType REWARDED_RECEIVED = "REWARDED_RECEIVED";
    static constexpr EventType REWARDED_OPENED = "REWARDED_OPENED";
    static constexpr EventType REWARDED_REWARDED = "REWARDED_REWARDED";
    static constexpr EventType REWARDED_CLOSED = "REWARDED_CLOSED";

    // The separate rewarded-interstitial slot.
    static constexpr EventType REWARDED_INT_RECEIVED = "REWARDED_INT_RECEIVED";
    static constexpr EventType REWARDED_INT_OPENED = "REWARDED_INT_OPENED";
    static constexpr EventType REWARDED_INT_REWARDED = "REWARDED_INT_REWARDED";
    static constexpr EventType REWARDED_INT_CLOSED = "REWARDED_INT_CLOSED";
    static constexpr EventType REWARDED_INT_FAILED_LOAD = "REWARDED_INT_FAILED_LOAD";

    // Never sent.
    static constexpr EventType LEAVE_APPLICATION = "LEAVE_APPLICATION";
    static constexpr EventType REWARDED_STARTED = "REWARDED_STARTED";
};

}  // namespace whisk
