// The one way in to the consent machinery: it gets a popup script (the server's, the stored one or the
// built-in one) to the popup controller, and holds the policy screen and the cookie bar.
#pragma once

#include <functional>
#include <memory>

#include "privacy/ctrl_eu.h"
#include "privacy/platform_privacy.h"
#include "privacy/policy_screen.h"
#include "privacy/privacy_bottom_bar.h"

namespace whisk {

struct HttpResponse;

class PrivacyPolicy : public Singleton<PrivacyPolicy>, private CtrlEU::Owner {
public:
    /// Ticks that the server has for its script.
    static constexpr int POPUP_REQUST_DELAY = 150;

    /// Asks for the policy text at once.
    PrivacyPolicy(Stage& stage, Device& device);
    ~PrivacyPolicy() override;

    static PrivacyPolicy& INS() { return instance(); }

    // Settings and hooks, to be filled in before `init`.

    double popupSize = 1;
    double btnConfigSize = 1;
    int btnConfigBorder = 5;
    bool btnConfigMagnetCorner = false;
    bool show_EUbar = false;
    /// Shows the cookie bar whatever the server and the player said.
    bool DEBUG = false;
    /// Makes every start a first start.
    bool DEBUG_POPUP_ALWAYS_ASK_AGE = false;
    /// A script has said goto=game, and the variables are saved.
    Callback allFormsClosedFun;
    /// The server's script has come in time and is about to be parsed.
    Callback severStringLoaded;
    /// Whether the game cannot go on before `allFormsClosedFun` is called.
    std::function<bool()> waitingForForms;

    /// Puts the popup layer on top of `root`, of design size `stgW` by `stgH`, and starts on the script.
    void init(Node& root, int stgW, int stgH);

    // Before `init` these give nothing and do nothing.

    script::Value getGlobalValue(std::string_view name) const;
    void setGlobalValue(std::string_view name, const script::Value& value);
    void makeCallbackToServer(bool checkCallBackVar = true);
    Node* btnMainPrivacy() const { return controller_ ? &controller_->btnMainPrivacy() : nullptr; }
    Node* btnMainConsent() const { return controller_ ? &controller_->btnMainConsent() : nullptr; }

    // The policy screen.

    void show() { screen_.show(); }
    void hide() { screen_.hide(); }

    // The cookie bar.

    /// Asks the server, and shows the bar if it is due. A `barHeight` of 0 keeps the height.
    void EUzone(Node& root, int barHeight = 0);
    void hideBar();
    void saveAgree() { agreement_.saveString("1"); }

private:
    double popupScale() const override { return popupSize; }
    void allFormsClosed() override;
    void showPolicy() override { show(); }
    void stranded() override;

    void loadPopupSettings();
    void loadPopupData();
    void scriptArrived(const std::string& text);
    void scriptFailed(const std::string& error);
    void efPopup();
    void loadDefaultGlobVar();
    void scaleConsentButtonBy(std::string_view variable);
    void cookieAnswerArrived(const HttpResponse& response);

    Device& device_;
    PlatformPrivacy platform_;
    PrivacyFile agreement_;
    PrivacyBottomBar bar_;
    int barHeight_ = PrivacyBottomBar::defaultHeight;
    PolicyScreen screen_;
    std::shared_ptr<CtrlEU> controller_;
    int ticksWaited_ = 0;
    Scope scope_;
    Handle scriptRequest_;
    Handle watchdog_;
};

}  // namespace whisk
