/*
 * Answers of the consent form and the advertising identifier are posted to one shared `later`
 * queue and arrive when it is polled. The closing of the form, the tracking answer and the push
 * reports wait in listener slots until a test triggers them. `plugInto` hands a device the fakes
 * and also the queue, without which the posted answers would not come.
 */
#include "support/fake_consent.h"

#include <stdexcept>

#include "platform/device.h"

namespace whisk {

std::optional<std::string> FakeApplicationServices::defaultText(std::string_view key) const {
    const auto found = sharedDefaults.find(key);
    if (!usingSharedDefaults || found == sharedDefaults.end()) {
        return std::nullopt;
    }
    return found->second;
}

void FakeConsentForm::dismiss() {
    // Set before the callback, which may ask for the status at once.
    playerStatus = ConsentStatus::obtained;
    // The slot is emptied before the call, so `showing` is already false inside the callback and a
    // form shown from there is not lost.
    std::exchange(dismissed_, {}).call();
}

Handle FakeConsentForm::requestUpdate(bool underAgeOfConsent,
                                      std::function<void(const std::optional<Error>&)> done) {
    updates.push_back(underAgeOfConsent);
    // `updateError` is read when the answer is delivered, so a test may set it after the request.
    return later_.post([this, done] { done(updateError); });
}

Handle FakeConsentForm::load(std::function<void(bool loaded)> done) {
    return later_.post([this, done] { done(loads); });
}

void FakeAdvertisingId::answerPrompt(TrackingStatus answer) {
    status = answer;
    // As with the form, the prompt is over before its listener runs.
    std::exchange(answered_, {}).call(answer);
}

Handle FakeAdvertisingId::requestAuthorisation(std::function<void(TrackingStatus)> answered) {
    return answered_.set(std::move(answered));
}

Handle FakeAdvertisingId::requestIdentifier(std::function<void(const Identifier&)> received) {
    if (!slow) {
        // The listener is put in its slot only after this post, which works because the delivery
        // waits for a poll. The handle returned belongs to the listener, not to the posted
        // delivery.
        later_.post([this] { deliver(); });
    }
    return received_.set(std::move(received));
}

void FakePush::initialiseCore() {
    if (coreFails) {
        throw std::runtime_error("the core would not start");
    }
}

void FakePush::setUp(const PushSetUp& given) {
    description = given;
    calls.emplace_back("setUp");
}

Handle FakePush::onAuthorisationChanged(std::function<void(PushAuthorisation)> listener) {
    return authorisation.set(std::move(listener));
}

Handle FakePush::onRegistration(std::function<void(const PushRegistration&)> listener) {
    return registration.set(std::move(listener));
}

Handle FakePush::onNotification(std::function<void(const PushNotification&)> listener) {
    return notification.set(std::move(listener));
}

void FakeConsentServices::plugInto(Device& device) {
    device.applicationServices = &application;
    device.consentForm = &form;
    device.advertisingId = &advertisingId;
    device.push = &push;
    device.polled.push_back(&later);
}

}  // namespace whisk
