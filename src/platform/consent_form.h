// The ad network's own consent form. Every answer comes later, and not at all once its handle is cancelled.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/task.h"

namespace whisk {

/// The numbers are the network's.
enum class ConsentStatus { unknown = 0, notRequired = 1, required = 2, obtained = 3 };

class ConsentForm {
public:
    struct Error {
        int number = 0;
        std::string message;
    };

    virtual ~ConsentForm() = default;

    /// Asks the network where this player stands; `status` and `formAvailable` tell afterwards.
    virtual Handle requestUpdate(bool underAgeOfConsent,
                                 std::function<void(const std::optional<Error>&)> done) = 0;
    virtual ConsentStatus status() const = 0;
    virtual bool formAvailable() const = 0;

    virtual Handle load(std::function<void(bool loaded)> done) = 0;
    /// When the form is dismissed, the player's choice stands in the shared defaults.
    virtual Handle show(Callback dismissed) = 0;
};

}  // namespace whisk
