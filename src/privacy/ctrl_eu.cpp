/*
 * Runs the consent popups from a script: parse splits the text into a header and popups, applies
 * the header and, unless int_agree is set, shows the first popup. Presses and ticks of the
 * elements come back through react to the interpreter, whose goto commands replace the popup by
 * way of gotoPopup and makePopup. That can happen while a popup is still being built or ticked, so
 * the loops over elements compare removals_ with the value they started from and stop once it has
 * moved. The popup's scale is fitted to the screen at the parse and refitted when the screen's
 * shape changes.
 */
#include "privacy/ctrl_eu.h"

#include <algorithm>

#include "platform/device.h"
#include "platform/system.h"
#include "privacy/advert_consent.h"
#include "privacy/boot_up.h"
#include "privacy/consent_log.h"
#include "privacy/elements/element_kinds.h"
#include "runtime/clip.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/stage.h"

namespace whisk {

using script::Failure;
using script::Value;

namespace {

/// What a popup takes from the interpreter's allowance, so that a cycle of gotos ends after some twenty.
constexpr int popupCost = 500;

void logScriptError(std::string_view message) {
    log::debug("\t!!!\t[CtrlEU]:{}", message);
}

}  // namespace

CtrlEU::CtrlEU(Stage& stage, Device& device, Owner& owner, bool loadPrev)
    : device_(device),
      owner_(owner),
      variables_(stage, device, loadPrev),
      pictures_(stage.library()),
      btnMainPrivacy_(stage.library().make("BtnMainPrivacy")),
      btnMainConsent_(stage.library().make("BtnMainConsent")),
      shade_(stage.library().make("McBgCover")),
      scope_(stage) {
    log::debug("CtrEU : showSettings set");
    btnMainPrivacy_->setName("btnMainPrivacy");
    btnMainConsent_->setName("btnMainConsent");
    btnMainPrivacy_->makeButton();
    btnMainConsent_->makeButton();
    scope_.listen(*btnMainPrivacy_, events::press, this, &CtrlEU::toPrivacy);
    scope_.listen(*btnMainConsent_, events::press, this, &CtrlEU::showSettings);
    // Starts hidden; scaleConsentButton is what widens it and records the scale.
    btnMainConsent_->setScale({0, 1});

    curPopUp_->setName("curPopUp");
    addChild(curPopUp_);
    define("aspectStageWH",
           {.get = [this] { return Value(aspectStageWH_); },
            .set = [this](const Value& aspect) { aspectStageWH_ = script::numberOf(aspect); }});
}

// Elements hold this controller as their command runner and can outlive it through shared
// pointers, so they are disposed of while it is still whole.
CtrlEU::~CtrlEU() {
    removeCurPopup();
}

void CtrlEU::parse(const std::string& text) {
    if (!variables_.isSet("int_agree")) {
        variables_.keepScript(text);
    }
    parsed_ = true;
    // Without the word popup_group, find gives npos and min turns it into the text's length: the
    // whole text is then header and rest is empty.
    const auto split = std::min(text.find("popup_group"), text.size());
    const auto rest = std::string_view(text).substr(split);
    // The header goes first because it can set aspectStageWH, which the stretch divides by.
    applyHeader(std::string_view(text).substr(0, split), rest);
    screenSizeStretch();
    if (rest.empty()) {
        return;
    }
    const auto groups = script::parseObj(rest);
    popups_ = script::parseObj(groups.empty() ? std::string() : groups.front().text);
    // The popups are stored before this test, since a player who has agreed can still open one
    // later through showSettings.
    if (variables_.isSet("int_agree")) {
        return;
    }
    try {
        // With no popups the name is empty, findBody throws, and the failure ends in the log.
        makePopup(popups_.empty() ? std::string() : popups_.front().name);
    } catch (const Failure& failure) {
        log_trace(failure.what());
    }
}

void CtrlEU::applyHeader(std::string_view header, std::string_view rest) {
    for (const auto& [name, text] : script::parsePrm(header)) {
        // One try for each parameter, so a bad one is logged and the rest still apply.
        try {
            if (name == "onStart") {
                parseCmdList(text);
            } else {
                script::setNestedObj(*this, name, text);
            }
        } catch (const Failure&) {
            logScriptError(fmt::format("mainParse: no parameter in element ''->{} {}", rest, name));
        }
    }
}

// Empty while the controller is off the stage or the screen has no size; both fitting methods then
// leave the popup as it is.
std::optional<double> CtrlEU::screenAspect() const {
    const SystemInfo screen = device_.system.info();
    if (stage() == nullptr || screen.screenWidth <= 0 || screen.screenHeight <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(screen.screenWidth) / screen.screenHeight;
}

/// Popups are laid out for the design stage, whose width they fill. A narrower screen would cut off their
/// sides, so there they shrink until they are as wide, for the screen, as on the design stage.
double CtrlEU::shrinkFor(double aspect) const {
    // With a design aspect of 1.5, a screen of 0.75 gives 0.5, while one of 2.0 is held at 1.
    return std::min(1.0, aspect / aspectStageWH_);
}

/// The stage is stretched over the screen; this undoes the distortion for the popup.
void CtrlEU::screenSizeStretch() {
    if (const auto aspect = screenAspect()) {
        const double shrink = shrinkFor(*aspect);
        // Scale and x set on the container before the fit count as design values, so the scale is
        // multiplied in and x is passed on as it stands.
        fit({.aspect = *aspect, .shrink = shrink},
            script::scaleOf(curPopUp_->scale().y * owner_.popupScale() * shrink), curPopUp_->x());
    }
}

/// A window may change its shape after the parse; the popup then stands as the parse would have fitted it.
void CtrlEU::followScreenShape() {
    const auto aspect = screenAspect();
    // Nothing to do before the first fit or while the shape is unchanged. A shrink of 0 is turned
    // away because the old shrink is divided out below.
    if (!aspect || !fitted_ || *aspect == fitted_->aspect || fitted_->shrink == 0) {
        return;
    }
    const ScreenFit now{.aspect = *aspect, .shrink = shrinkFor(*aspect)};
    const Point scale = curPopUp_->scale();
    // Takes out the horizontal scale that fit put into x. A scale of 0 cannot be divided out, so x
    // is then used directly.
    const double designX = scale.x == 0 ? curPopUp_->x() : curPopUp_->x() / scale.x;
    // Swaps the old shrink for the new: a scale of 0.5 fitted with shrink 0.5 returns to 1 when
    // the new shrink is 1.
    fit(now, script::scaleOf(scale.y / fitted_->shrink * now.shrink), designX);
}

// With a design aspect of 1.5, a screen of 2.0 and a vertical scale of 1, the horizontal scale is
// 0.75 and a designX of 100 becomes 75. The screen is remembered so that followScreenShape can
// undo this fit later.
void CtrlEU::fit(ScreenFit screen, double vertical, double designX) {
    const double horizontal = script::scaleOf(vertical * aspectStageWH_ / screen.aspect);
    curPopUp_->setScale({horizontal, vertical});
    curPopUp_->setX(designX * horizontal);
    fitted_ = screen;
}

// The list is taken by value because a goto in it may destroy the element that stored it.
void CtrlEU::react(std::string list) {
    try {
        parseCmdList(list);
    } catch (const Failure& failure) {
        log_trace(failure.what());
    }
    // After a goto to an unknown popup, for instance, the old popup is gone but the shade is up.
    // When toGame has run, the shade has no parent and the owner is not called.
    if (shade_->parent() != nullptr && !awaitsAnswer()) {
        owner_.stranded();
    }
}

bool CtrlEU::awaitsAnswer() const {
    return std::ranges::any_of(curPopUp_->children(), [](const std::shared_ptr<Node>& shown) {
        // The unchecked cast relies on makeElement putting nothing but NimEf objects into the
        // container.
        return static_cast<const NimEf&>(*shown).reacts();
    });
}

void CtrlEU::gotoPopup(std::string_view target) {
    // These two words win over popups of the same name, which a goto therefore cannot reach.
    if (target == "game") {
        toGame();
    } else if (target == "privacy") {
        toPrivacy();
    } else {
        makePopup(target);
    }
}

void CtrlEU::makePopup(std::string_view popupName) {
    if (!parsed_) {
        return;
    }
    if (parent() != nullptr) {
        bringToFront();
    }
    addChildAt(shade_, 0);
    initEnterFrame();
    // The old popup goes before the new one is looked up, so an unknown name leaves an empty
    // container under the shade, which react then notices.
    removeCurPopup();
    followScreenShape();

    const script::Interpreter::Guard guard(interpreter_, popupCost);
    // Read after removeCurPopup, so this popup's own clearing does not count. If an element's
    // onStart goes to another popup, that one is built inside this loop, and the declarations left
    // over here must not be added to it.
    const int removals = removals_;
    for (const auto& declaration : script::parseObj(findBody(popupName))) {
        if (removals == removals_) {
            makeElement(declaration);
        }
    }
}

// Of two popups with one name the first is found. The body is returned as a copy.
std::string CtrlEU::findBody(std::string_view popupName) const {
    const auto popup = std::ranges::find(popups_, popupName, &script::Entry::name);
    if (popup == popups_.end()) {
        logScriptError("findBody >> no key in arr ");
        throw Failure(fmt::format("no popup '{}'", popupName));
    }
    return popup->text;
}

void CtrlEU::makeElement(const script::Entry& declaration) {
    const ElementContext context{
        .stage = scope_.stage(), .system = device_.system, .pictures = pictures_, .commands = *this};
    // The kind is the prefix of the element's name. A name without a prefix gives an empty kind,
    // which is skipped like an unknown one.
    const auto made = makeElmClass(script::getPrefix(declaration.name).value_or(""), context);
    if (!made) {
        return;
    }
    made->setName(declaration.name);
    curPopUp_->addChild(made);
    // Attached and entered in the table before its parameters are set, because an onStart among
    // them runs at once and may refer to this element by name.
    elements_[declaration.name] = made;
    for (const auto& [name, text] : script::parsePrm(declaration.text)) {
        try {
            script::setNestedObj(*made, name, text);
        } catch (const Failure&) {
            logScriptError(fmt::format("no parameter in element '{}'->{}", declaration.name, name));
        }
    }
}

void CtrlEU::removeCurPopup() {
    // Counted first, so that a loop further up the call stack sees the change as soon as control
    // returns to it.
    ++removals_;
    // By the container, not by the table, which has lost the earlier of two elements with one name.
    for (const auto& shown : curPopUp_->children()) {
        static_cast<NimEf&>(*shown).dispose();
    }
    elements_.clear();
    curPopUp_->dispose();
}

void CtrlEU::initEnterFrame() {
    // One tick subscription serves successive popups; dispose cancels it and the next makePopup
    // starts it again.
    if (!tickPass_.active()) {
        tickPass_ = scope_.onTick([this] { ef(); });
    }
}

void CtrlEU::ef() {
    followScreenShape();
    const int removals = removals_;
    // A copy, because react may clear elements_ in mid-loop; its shared pointers also keep the
    // ticking element alive until its commands have returned. After a replacement the remaining
    // old elements are passed over.
    const auto shown = elements_;
    for (const auto& [name, ticking] : shown) {
        if (removals == removals_ && !ticking->onEf().empty()) {
            react(ticking->onEf());
        }
    }
}

void CtrlEU::toGame() {
    // A value that the script has already given int_callback is kept.
    if (!variables_.isSet("int_callback")) {
        setVal("int_callback", 1.0);
    }
    // Saved before the owner is told, so the answers are stored by the time it acts.
    save();
    owner_.allFormsClosed();
    dispose();
}

// The parsed popups stay, so a later makePopup can bring the layer back.
void CtrlEU::dispose() {
    tickPass_.cancel();
    removeCurPopup();
    shade_->removeFromParent();
}

void CtrlEU::showSettings() {
    setVal("int_from_menu", 1.0);
    if (variables_.holdsOne("int_fundingchoice")) {
        log_trace("show consent form from funding choice");
        // Listens before loading, so that a completion during the call is not missed.
        scope_.listen(AdvertConsent::dispatcher(), AdvertConsent::COMPLETED, this, &CtrlEU::reloadRights);
        AdvertConsent::instance().loadConsent(ConsentStatus::obtained);
    } else {
        log_trace("show consent form normal popup");
        react("goto=popup_parents_flag;");
    }
}

void CtrlEU::reloadRights() {
    const auto& reloadRegistry = BootUp::instance().followers().reloadRegistryRights;
    // The hook may be unset; the log then gets an empty result.
    logConsentResume(reloadRegistry ? reloadRegistry() : std::nullopt);
}

void CtrlEU::scaleConsentButton(double scale) {
    script::setNestedObj(*btnMainConsent_, "scaleX", scale);
    variables_.setUntyped("int_btn_consent", scale);
}

std::shared_ptr<Node> CtrlEU::element(std::string_view name) const {
    // "this" stands for the container, so an element of that name cannot be looked up.
    if (name == "this") {
        return curPopUp_;
    }
    const auto found = elements_.find(name);
    return found == elements_.end() ? nullptr : found->second;
}

// Matches the names given in the constructor; a popup's elements are found through element
// instead.
Node* CtrlEU::part(std::string_view name) const {
    for (Node* reachable :
         {btnMainPrivacy_.get(), btnMainConsent_.get(), static_cast<Node*>(curPopUp_.get())}) {
        if (reachable->name() == name) {
            return reachable;
        }
    }
    return nullptr;
}

void CtrlEU::log_trace(std::string_view msg) {
    log::debug("[CtrlEU] {}", msg);
}

}  // namespace whisk
