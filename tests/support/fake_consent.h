// Scriptable fakes of the services that gathering consent needs. Left alone, none of them waits for the
// player.
#pragma once

#include <map>

#include "platform/advertising_id.h"
#include "platform/application_services.h"
#include "platform/consent_form.h"
#include "platform/push_service.h"
#include "platform/sample/later.h"

namespace whisk {

struct Device;

// A test can fill `sharedDefaults` beforehand, but `defaultText` finds nothing there until
// `useSharedDefaults` has been called.
struct FakeApplicationServices : ApplicationServices {
    // The transparent comparison lets a `string_view` be looked up without making a string of it.
    std::map<std::string, std::string, std::less<>> sharedDefaults;
    std::string deviceId = "device-secret-1234";
    std::optional<std::string> externalPath;
    bool usingSharedDefaults = false;

    void useSharedDefaults() override { usingSharedDefaults = true; }
    std::optional<std::string> defaultText(std::string_view key) const override;
    std::string uniqueId() override { return deviceId; }
    std::optional<std::string> externalFilesPath() const override { return externalPath; }
};

// Requests for an update and for a load are answered through the queue, while a form that is shown
// stays open until the test calls `dismiss`. Dismissing always ends in the status `obtained`.
class FakeConsentForm : public ConsentForm {
public:
    explicit FakeConsentForm(Later& later) : later_(later) {}

    // None means that the update succeeds.
    std::optional<Error> updateError;
    ConsentStatus playerStatus = ConsentStatus::notRequired;
    // Independent of `loads`: a form can be announced as available and still fail to load, as with
    // `available` true and `loads` false.
    bool available = true;
    bool loads = true;

    /// The under-age tag of each request for an update.
    std::vector<bool> updates;
    // The form is on show for as long as a listener waits for its dismissal; there is no separate
    // flag to keep in step.
    bool showing() const { return dismissed_.active(); }
    void dismiss();

    Handle requestUpdate(bool underAgeOfConsent,
                         std::function<void(const std::optional<Error>&)> done) override;
    ConsentStatus status() const override { return playerStatus; }
    bool formAvailable() const override { return available; }
    Handle load(std::function<void(bool loaded)> done) override;
    Handle show(Callback dismissed) override { return dismissed_.set(std::move(dismissed)); }

private:
    Later& later_;
    ListenerSlot<> dismissed_;
};

// The two requests differ in who answers them. Authorisation waits for `answerPrompt`, which also
// updates `status`; the identifier comes by itself through the queue unless `slow` is set.
class FakeAdvertisingId : public AdvertisingId {
public:
    explicit FakeAdvertisingId(Later& later) : later_(later) {}

    TrackingStatus status = TrackingStatus::authorised;
    Identifier identifier{.id = "advertising-secret-5678", .limitAdTracking = false};
    /// On, the identifier comes only with `deliver`.
    bool slow = false;

    // Sends the identifier as it is at this moment, so a test can change it while a request waits.
    void deliver() { received_.call(identifier); }
    bool prompting() const { return answered_.active(); }
    void answerPrompt(TrackingStatus answer);

    std::string version() const override { return "fake"; }
    TrackingStatus trackingStatus() const override { return status; }
    Handle requestAuthorisation(std::function<void(TrackingStatus)> answered) override;
    Handle requestIdentifier(std::function<void(const Identifier&)> received) override;

private:
    Later& later_;
    ListenerSlot<TrackingStatus> answered_;
    ListenerSlot<const Identifier&> received_;
};

// Requests are only noted in `calls` and change nothing else. To play the player's answer to a
// prompt, a test sets `status` and then calls `authorisation`, since neither follows from the
// other.
struct FakePush : PushService {
    bool supported = true;
    bool coreFails = false;
    PushAuthorisation status = PushAuthorisation::denied;

    /// What it was asked to do, in order: "setUp", "consent", "prompt", "register".
    std::vector<std::string> calls;
    // What the latest `setUp` was given.
    PushSetUp description;
    // Tests send reports by calling these.
    ListenerSlot<PushAuthorisation> authorisation;
    ListenerSlot<const PushRegistration&> registration;
    ListenerSlot<const PushNotification&> notification;

    // Leaves no entry in `calls`, whether it throws or not.
    void initialiseCore() override;
    bool isSupported() const override { return supported; }
    void setUp(const PushSetUp& given) override;
    // A refusal is recorded too, as "no consent", so a test can tell it from consent that was
    // never passed on.
    void setUserConsent(bool given) override { calls.emplace_back(given ? "consent" : "no consent"); }
    PushAuthorisation authorisationStatus() const override { return status; }
    void requestAuthorisation() override { calls.emplace_back("prompt"); }
    void registerDevice() override { calls.emplace_back("register"); }
    std::string deviceToken() const override { return "token-secret-9012"; }
    Handle onAuthorisationChanged(std::function<void(PushAuthorisation)> listener) override;
    Handle onRegistration(std::function<void(const PushRegistration&)> listener) override;
    Handle onNotification(std::function<void(const PushNotification&)> listener) override;
};

// Bundles the fakes with the queue they share, so that polling one object delivers the answers of
// both the form and the advertising identifier, in one sequence.
struct FakeConsentServices {
    void plugInto(Device& device);

    // Must stay above `form` and `advertisingId`, which keep references to it: members are built
    // in this order and destroyed in reverse, so the queue outlives its users.
    Later later;
    FakeApplicationServices application;
    FakeConsentForm form{later};
    FakeAdvertisingId advertisingId{later};
    FakePush push;
};

}  // namespace whisk
