// A push service that grants permission and registers at once. Nothing ever arrives through it.
#pragma once

#include "platform/push_service.h"
#include "platform/sample/later.h"

namespace whisk {

// Permission and registration both answer through `later_`, while the fields change at once. The
// posted calls use `this`, so the object must still exist when they run.
class SamplePush : public PushService {
public:
    explicit SamplePush(Later& later) : later_(later) {}

    void initialiseCore() override {}
    bool isSupported() const override { return true; }
    void setUp(const PushSetUp& /*description*/) override {}
    void setUserConsent(bool /*given*/) override {}

    PushAuthorisation authorisationStatus() const override { return status_; }
    // The status is already authorised when this returns; the listener hears of it only from the
    // posted call.
    void requestAuthorisation() override {
        status_ = PushAuthorisation::authorised;
        later_.post([this] { authorisation_.call(status_); });
    }
    // Both stages come from one posted call, started before succeeded, and the permission status
    // is not looked at.
    void registerDevice() override {
        later_.post([this] {
            registration_.call({.kind = PushRegistration::Kind::started});
            registration_.call({.kind = PushRegistration::Kind::succeeded, .text = deviceToken()});
        });
    }
    std::string deviceToken() const override { return "sample-push-0001"; }

    Handle onAuthorisationChanged(std::function<void(PushAuthorisation)> listener) override {
        return authorisation_.set(std::move(listener));
    }
    Handle onRegistration(std::function<void(const PushRegistration&)> listener) override {
        return registration_.set(std::move(listener));
    }
    // The listener is dropped and the handle is empty, so there is nothing to take back.
    Handle onNotification(std::function<void(const PushNotification&)> /*listener*/) override { return {}; }

private:
    Later& later_;
    // Held in memory only, so each new object starts undetermined.
    PushAuthorisation status_ = PushAuthorisation::notDetermined;
    ListenerSlot<PushAuthorisation> authorisation_;
    ListenerSlot<const PushRegistration&> registration_;
};

}  // namespace whisk
