// An ad network's consent form for a device without one: a card, marked as a sample, that leaves the player's
// answer in the shared defaults as a real form does.
#pragma once

#include "platform/consent_form.h"
#include "platform/sample/sample_identifiers.h"
#include "runtime/scope.h"

namespace whisk {

class SampleConsentForm : public ConsentForm {
public:
    SampleConsentForm(Stage& stage, Later& later, SampleApplicationServices& services)
        : later_(later), services_(services), scope_(stage) {}

    Handle requestUpdate(bool underAgeOfConsent,
                         std::function<void(const std::optional<Error>&)> done) override;
    ConsentStatus status() const override;
    bool formAvailable() const override { return !underAge_; }
    Handle load(std::function<void(bool loaded)> done) override;
    Handle show(Callback dismissed) override;

private:
    void answer(bool accepted);

    Later& later_;
    SampleApplicationServices& services_;
    bool underAge_ = false;
    std::shared_ptr<Node> card_;  ///< while it shows
    ListenerSlot<> dismissed_;
    Scope scope_;
};

}  // namespace whisk
