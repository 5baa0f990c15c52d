// The consent-popup controller: a layer over the game that reads a popup script, shows one of its popups at
// a time and runs their commands on the consent variables. It also owns the privacy and consent buttons.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "privacy/consent_variables.h"
#include "privacy/elements/nim_pic_base.h"
#include "privacy/elements/nim_popup.h"
#include "privacy/script/interpreter.h"
#include "privacy/script/reader.h"
#include "runtime/singleton.h"

namespace whisk {

class Clip;
class NimEf;

class CtrlEU : public script::ScriptedNode,
               public Singleton<CtrlEU>,
               public script::World,
               public CommandRunner {
public:
    /// What the controller needs of the privacy facade.
    class Owner {
    public:
        virtual ~Owner() = default;

        virtual double popupScale() const = 0;
        virtual void allFormsClosed() = 0;
        virtual void showPolicy() = 0;
        /// A command list has left the shade up with no popup to answer.
        virtual void stranded() = 0;
    };

    /// Without `loadPrev` the saved state is ignored.
    CtrlEU(Stage& stage, Device& device, Owner& owner, bool loadPrev = true);
    ~CtrlEU() override;

    static CtrlEU& INS() { return instance(); }

    /// Applies the script's header and, for a player who has not agreed, shows its first popup.
    void parse(const std::string& text);
    void parseCmdList(std::string_view list) override { interpreter_.parseCmdList(list); }
    void react(std::string list) override;

    /// "game" ends the popup stage, "privacy" opens the policy; any other word names a popup.
    void gotoPopup(std::string_view target) override;
    void popupXY(int x, double y) { curPopUp_->setPosition({static_cast<double>(x), y}); }
    /// A popup is up, and a press or a tick could move it on.
    bool awaitsAnswer() const;
    /// Takes down the popup and the shade.
    void dispose();

    ConsentVariables& variables() { return variables_; }
    script::Value getVal(std::string_view name) const override { return variables_.getVal(name); }
    void setVal(std::string_view name, const script::Value& value) override {
        variables_.setVal(name, value);
    }
    void save() override { variables_.save(); }
    std::shared_ptr<Node> element(std::string_view name) const override;

    Node& btnMainPrivacy() const { return *btnMainPrivacy_; }
    /// Hidden by a horizontal scale of 0.
    Node& btnMainConsent() const { return *btnMainConsent_; }
    /// Width over height of the design stage.
    void setAspectStageWH(double aspect) { aspectStageWH_ = aspect; }

    Node* part(std::string_view name) const override;
    static void log_trace(std::string_view msg);

private:
    void scaleConsentButton(double scale) override;
    void applyHeader(std::string_view header, std::string_view rest);
    /// The screen's width over height, and what that takes off the popup's size.
    struct ScreenFit {
        double aspect;
        double shrink;
    };

    std::optional<double> screenAspect() const;
    double shrinkFor(double aspect) const;
    void screenSizeStretch();
    void followScreenShape();
    /// `vertical` is the new scale; `designX` the container's x before any fit.
    void fit(ScreenFit screen, double vertical, double designX);
    void makePopup(std::string_view popupName);
    std::string findBody(std::string_view popupName) const;
    void makeElement(const script::Entry& declaration);
    void removeCurPopup();
    void initEnterFrame();
    void ef();
    void toGame();
    void toPrivacy() { owner_.showPolicy(); }
    void showSettings();
    void reloadRights();

    Device& device_;
    Owner& owner_;
    ConsentVariables variables_;
    script::Interpreter interpreter_{*this};
    NimPicBase pictures_;
    std::shared_ptr<Node> btnMainPrivacy_;
    std::shared_ptr<Node> btnMainConsent_;
    std::shared_ptr<Node> shade_;
    std::shared_ptr<NimPopup> curPopUp_ = std::make_shared<NimPopup>();
    double aspectStageWH_ = 1;
    std::optional<ScreenFit> fitted_;  ///< at the last fit

    bool parsed_ = false;
    std::vector<script::Entry> popups_;
    std::map<std::string, std::shared_ptr<NimEf>, std::less<>> elements_;
    int removals_ = 0;  ///< tells whoever builds a popup that a command has replaced it meanwhile
    Scope scope_;
    Handle tickPass_;
};

}  // namespace whisk
