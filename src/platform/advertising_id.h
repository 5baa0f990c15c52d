// The device's advertising identifier and the permission to track. Answers come later, and not at all once
// their handle is cancelled.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/task.h"

namespace whisk {

enum class TrackingStatus { notDetermined, authorised, denied, restricted };

class AdvertisingId {
public:
    struct Identifier {
        std::optional<std::string> id;
        bool limitAdTracking = true;
    };

    virtual ~AdvertisingId() = default;

    virtual std::string version() const = 0;
    virtual TrackingStatus trackingStatus() const = 0;
    /// Shows the system's tracking prompt.
    virtual Handle requestAuthorisation(std::function<void(TrackingStatus)> answered) = 0;
    /// A device may never answer.
    virtual Handle requestIdentifier(std::function<void(const Identifier&)> received) = 0;
};

}  // namespace whisk
