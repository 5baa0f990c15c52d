/*
 * Asks for consent with a card on the stage and writes the answer to the shared defaults, where
 * status() finds it again. Updating and loading always succeed, at the next poll. The listener
 * given to show() waits in a slot until answer() calls it.
 */
#include "platform/sample/sample_consent_form.h"

#include "runtime/library.h"
#include "runtime/pointer.h"
#include "runtime/stage.h"

namespace whisk {

namespace {

constexpr std::string_view consentKey = "IABTCF_PublisherConsent";
constexpr std::string_view interestsKey = "IABTCF_PublisherLegitimateInterests";

}  // namespace

Handle SampleConsentForm::requestUpdate(bool underAgeOfConsent,
                                        std::function<void(const std::optional<Error>&)> done) {
    underAge_ = underAgeOfConsent;
    return later_.post([done] { done(std::nullopt); });
}

ConsentStatus SampleConsentForm::status() const {
    if (underAge_) {
        return ConsentStatus::notRequired;
    }
    // Any stored answer counts as obtained, a refusal too, so the player is not asked again.
    return services_.defaultText(consentKey) ? ConsentStatus::obtained : ConsentStatus::required;
}

Handle SampleConsentForm::load(std::function<void(bool loaded)> done) {
    return later_.post([done] { done(true); });
}

Handle SampleConsentForm::show(Callback dismissed) {
    // Showing again while the card is up keeps the card and only replaces the listener.
    if (!card_) {
        Stage& stage = scope_.stage();
        card_ = stage.library().make("sampleConsentForm");
        stage.addChild(card_);
        stage.pointer().addCover(*card_);
        for (const bool accepted : {false, true}) {
            Node& button = card_->child(accepted ? "accept" : "refuse");
            button.makeButton();
            scope_.listen(button, events::click, [this, accepted](Event&) { answer(accepted); });
        }
    }
    return dismissed_.set(std::move(dismissed));
}

void SampleConsentForm::answer(bool accepted) {
    // Ten characters, one choice for all: "1111111111" on accepting, "0000000000" on refusing.
    const std::string allPurposes(10, accepted ? '1' : '0');
    services_.sharedDefaults().setText(consentKey, allPurposes);
    services_.sharedDefaults().setText(interestsKey, allPurposes);
    card_->removeFromParent();
    card_.reset();
    // Called last, so that a listener finds the answer stored and may show the form again.
    dismissed_.call();
}

}  // namespace whisk
