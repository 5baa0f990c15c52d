/*
 * Chooses which popup script the controller runs and keeps the cookie bar's state. `init` replays
 * the stored script if the player has agreed before; otherwise it asks the server while a watchdog
 * counts ticks. A failed request or a wait that is too long leads to the built-in script. When a
 * script leaves no popup to answer, `stranded` decides between the built-in script and closing the
 * popup layer. The cookie bar has a separate course: `EUzone` asks the server, and the answer is
 * weighed against the stored agreement.
 */
#include "privacy/privacy_policy.h"

#include "platform/device.h"
#include "platform/http.h"
#include "privacy/cookie_answer.h"
#include "runtime/log.h"
#include "runtime/pointer.h"
#include "runtime/stage.h"

namespace whisk {

using script::Value;

// The bar's first callback uses `screen_`, which is built after `bar_`; that holds because the
// callback waits for a press. `platform_` must stay declared before `screen_`, whose address is
// made from its query.
PrivacyPolicy::PrivacyPolicy(Stage& stage, Device& device)
    : device_(device),
      platform_(device.system),
      agreement_(device.files, "agree.ptx"),
      bar_(
          stage, device.http, [this] { show(); },
          [this] {
              saveAgree();
              hideBar();
          }),
      screen_(stage, device, device.settings.consentUrl + "privacy.mobile.html?" + platform_.query()),
      scope_(stage) {}

PrivacyPolicy::~PrivacyPolicy() {
    if (controller_) {
        // The root shares ownership of the controller, which refers to this object as its owner
        // and so must not stay behind on it.
        controller_->removeFromParent();
    }
}

void PrivacyPolicy::init(Node& root, int stgW, int stgH) {
    // A second `init` moves the same controller to the new root and keeps its variables.
    if (!controller_) {
        CtrlEU::Owner& owner = *this;
        controller_ = std::make_shared<CtrlEU>(scope_.stage(), device_, owner, !DEBUG_POPUP_ALWAYS_ASK_AGE);
        scope_.stage().pointer().addCover(*controller_);
    }
    root.addChild(controller_);
    controller_->setScale(stgH / stageRect.height);
    controller_->setPosition({stgW / 2.0, stgH / 2.0});
    controller_->setAspectStageWH(static_cast<double>(stgW) / stgH);

    if (controller_->variables().holdsOne("int_agree")) {
        loadPopupSettings();
    } else {
        loadPopupData();
        watchdog_ = scope_.onTick([this] { efPopup(); });
    }
}

void PrivacyPolicy::loadPopupSettings() {
    log::debug("[ccccccccccccccccccccc LOADPOPUPSETTINGS]:");
    controller_->parse(std::string(controller_->variables().defaultSettingsData()));
    scaleConsentButtonBy("int_btn_consent");
    if (controller_->awaitsAnswer()) {
        return;
    }
    // A replay needs no popup, unless its own header has withdrawn the agreement.
    if (controller_->variables().isSet("int_agree")) {
        controller_->dispose();
    } else {
        stranded();
    }
}

void PrivacyPolicy::loadPopupData() {
    const std::string url = device_.settings.consentUrl + "consent.php?&" + platform_.query();
    log::debug("url request : {}", url);
    // The handle is kept so that `loadDefaultGlobVar` can call the request off.
    scriptRequest_ = scope_.own(device_.http.get(url, [this](const HttpResponse& response) {
        if (response.ok()) {
            scriptArrived(response.body);
        } else {
            scriptFailed(response.error);
        }
    }));
}

void PrivacyPolicy::scriptArrived(const std::string& text) {
    if (severStringLoaded) {
        severStringLoaded();
    }
    controller_->parse(text);
    // An empty answer counts as none, so the watchdog runs on.
    if (text.empty()) {
        return;
    }
    watchdog_.cancel();
    if (!controller_->awaitsAnswer()) {
        stranded();
    }
}

void PrivacyPolicy::scriptFailed(const std::string& error) {
    log::debug("\t!!!!\tERROR [PrivacyPolice] loadPopupData: {}", error);
    // The built-in script is parsed before the callback goes out, so the callback finds the
    // variables as that script left them.
    loadDefaultGlobVar();
    makeCallbackToServer(false);
}

void PrivacyPolicy::efPopup() {
    // With a limit of 150 the built-in script is loaded on the 151st tick.
    if (++ticksWaited_ > POPUP_REQUST_DELAY) {
        loadDefaultGlobVar();
    }
}

void PrivacyPolicy::loadDefaultGlobVar() {
    log::debug("[PrivacyPolicy] loadDefaultGlobVar()");
    // Both are cancelled before parsing: a late answer would otherwise be parsed over the built-in
    // script, and the watchdog would load it again on the next tick.
    scriptRequest_.cancel();
    watchdog_.cancel();
    controller_->parse(std::string(builtInScript));
    scaleConsentButtonBy("int_agree");
}

void PrivacyPolicy::stranded() {
    // A game that waits for `allFormsClosedFun` would hang if the layer simply went away, so it
    // gets the built-in popup instead. An unset hook counts as not waiting.
    if (waitingForForms && waitingForForms()) {
        loadDefaultGlobVar();
    } else {
        controller_->dispose();
    }
}

void PrivacyPolicy::allFormsClosed() {
    if (allFormsClosedFun) {
        allFormsClosedFun();
    }
}

void PrivacyPolicy::scaleConsentButtonBy(std::string_view variable) {
    script::setNestedObj(controller_->btnMainConsent(), "scaleX", getGlobalValue(variable));
}

Value PrivacyPolicy::getGlobalValue(std::string_view name) const {
    return controller_ ? controller_->getVal(name) : Value();
}

void PrivacyPolicy::setGlobalValue(std::string_view name, const Value& value) {
    if (controller_) {
        controller_->setVal(name, value);
    }
}

void PrivacyPolicy::makeCallbackToServer(bool checkCallBackVar) {
    if (controller_) {
        controller_->variables().makeCallbackToServer(checkCallBackVar);
    }
}

void PrivacyPolicy::EUzone(Node& root, int barHeight) {
    // `hideBar` clears this flag, so hiding the bar before the answer arrives also keeps it from
    // appearing then.
    show_EUbar = true;
    if (barHeight != 0) {
        barHeight_ = barHeight;
    }
    // The policy's retries end once `root` shows another frame or is gone.
    screen_.retryOnlyOn(ScreenMark(root));
    scope_.own(device_.http.get(device_.settings.consentUrl + "cookie.privacy.php",
                                [this](const HttpResponse& response) { cookieAnswerArrived(response); }));
}

void PrivacyPolicy::cookieAnswerArrived(const HttpResponse& response) {
    if (!response.ok()) {
        log::debug("[errorPrivacyEUzone]:{}", response.error);
        return;
    }
    const bool agreed = script::truthOf(script::numberOf(agreement_.loadString()));
    const auto answer = readCookieAnswer(response.body);
    // DEBUG overrides the server's choice and the player's agreement, but it still needs a
    // readable answer and a bar that has not been hidden since `EUzone`.
    if (answer && show_EUbar && (DEBUG || (answer->showBar && !agreed))) {
        bar_.show(barHeight_, answer->texts);
    }
}

void PrivacyPolicy::hideBar() {
    show_EUbar = false;
    bar_.hide();
}

}  // namespace whisk
