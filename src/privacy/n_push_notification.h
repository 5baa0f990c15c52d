// Push notifications, once consent is known: asks the player's permission, registers the device, and opens
// the store page that a notification carries.
#pragma once

#include <string>

#include "platform/push_service.h"
#include "runtime/scope.h"

namespace whisk {

class GameHost;

class NPushNotification {
public:
    explicit NPushNotification(GameHost& rootMc);

    /// There is one attempt a run, and only on a network and with the right to select personalised ads.
    void askAuthorisation();

private:
    bool supported() const { return service_ != nullptr && service_->isSupported(); }
    void authorisationChanged(PushAuthorisation status);
    void registrationReported(const PushRegistration& report);
    void notificationReported(const PushNotification& report);
    void openMarketUrl(const std::string& payload);

    GameHost& rootMc_;
    PushService* service_;
    Scope scope_;
};

}  // namespace whisk
