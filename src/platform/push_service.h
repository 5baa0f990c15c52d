// Push notifications: the player's permission, the device's registration, and what arrives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/task.h"

namespace whisk {

enum class PushAuthorisation { notDetermined, shouldExplain, authorised, denied, restricted, unknown };

struct PushSetUp {
    std::string provider;
    bool showWhileActive = true;
    /// The service stays silent until `setUserConsent(true)`.
    bool consentRequired = false;
};

struct PushRegistration {
    enum class Kind { started, succeeded, changed, failed, error };

    Kind kind = Kind::started;
    std::string text;  ///< the registration identifier, or what went wrong
};

struct PushNotification {
    enum class Kind { received, selected, action, groupSelected };

    Kind kind = Kind::received;
    std::string eventType;
    std::vector<std::string> payloads;  ///< one, but for a group
    std::string key;                    ///< an action's identifier or a group's key
    std::string applicationState;
    bool startup = false;  ///< it started the application
};

class PushService {
public:
    virtual ~PushService() = default;

    /// Starts what the system's extensions share. Throws when that fails.
    virtual void initialiseCore() = 0;
    virtual bool isSupported() const = 0;
    virtual void setUp(const PushSetUp& description) = 0;
    virtual void setUserConsent(bool given) = 0;

    virtual PushAuthorisation authorisationStatus() const = 0;
    /// Shows the system's prompt; the outcome is reported as a change of authorisation.
    virtual void requestAuthorisation() = 0;
    virtual void registerDevice() = 0;
    virtual std::string deviceToken() const = 0;

    // Each kind of report has one listener, until its handle is cancelled or another takes its place.

    virtual Handle onAuthorisationChanged(std::function<void(PushAuthorisation)> listener) = 0;
    virtual Handle onRegistration(std::function<void(const PushRegistration&)> listener) = 0;
    virtual Handle onNotification(std::function<void(const PushNotification&)> listener) = 0;
};

}  // namespace whisk
