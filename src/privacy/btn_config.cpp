/*
 * Places a settings button once, on its first arrival on the stage, and takes it away when its
 * screen has gone. place() finds the nearest corner, picks the menu frame for it, moves the host
 * there and borrows the two buttons that PrivacyPolicy owns. From then on a press toggles the
 * menu, and a tick handler, started only when needed, looks for the end of the screen.
 */
#include "privacy/btn_config.h"

#include <algorithm>
#include <cmath>

#include "privacy/privacy_policy.h"

namespace whisk {

namespace {

/// So far beyond a corner that keeping the margin brings the button back to that very corner.
constexpr double magnetThrow = 5000;
constexpr int borderAllowance = 10;

// The upper bound is applied last and wins when the margins overlap, a case std::clamp does not
// allow. With margin 28 and extent 1280, -5000 gives 28 and 5000 gives 1252.
double withinMargin(double position, double margin, double extent) {
    return std::min(std::max(position, margin), extent - margin);
}

}  // namespace

BtnConfig::BtnConfig(Stage& stage, Clip& button)
    : button_(button), menu_(button.clip("menu")), btnConfig_(button.clip("btnConfig")), scope_(stage) {
    btnConfig_.hide();
    scope_.listen(button_, events::addedToStage, this, &BtnConfig::place);
}

void BtnConfig::place() {
    scope_.unlisten(button_, events::addedToStage, this, &BtnConfig::place);
    const PrivacyPolicy& privacy = PrivacyPolicy::INS();
    // Taken before align(), which moves the host and so the position this is judged by.
    const Quadrant quadrant = findQuadrant();
    btnConfig_.makeButton();
    scope_.listen(btnConfig_, events::press, this, &BtnConfig::toggle);
    // The corners get the odd frames 1, 3, 5 and 7; the nextFrame() below moves on to the even one
    // when the consent button is in use.
    menu_.gotoAndStop(1 + 2 * static_cast<int>(quadrant));
    align(quadrant);
    fillHolder("btnPrv", privacy.btnMainPrivacy());
    fillHolder("btnCns", privacy.btnMainConsent());

    Node& host = *button_.parent();
    screen_.emplace(*host.parent());
    host.bringToFront();
    // Watching at every tick would keep a still screen awake, so it starts only when it can find a change.
    scope_.listen(button_, events::removedFromStage, this, &BtnConfig::startWatch);
    if (screen_->canMove()) {
        startWatch();
    }
    if (privacy.btnMainConsent()->scale().x > 0) {
        menu_.nextFrame();
    }
}

BtnConfig::Quadrant BtnConfig::findQuadrant() const {
    const Point origin = button_.toStage();
    const Point fromMiddle = Point{std::trunc(origin.x), std::trunc(origin.y)} - stageRect.centre();
    // A button exactly on a middle line counts as top left. Truncation widens that line: around a
    // centre of 640, an x of 640.4 gives 0.
    if (fromMiddle.x == 0 || fromMiddle.y == 0) {
        return Quadrant::topLeft;
    }
    if (fromMiddle.y < 0) {
        return fromMiddle.x < 0 ? Quadrant::topLeft : Quadrant::topRight;
    }
    return fromMiddle.x < 0 ? Quadrant::bottomLeft : Quadrant::bottomRight;
}

void BtnConfig::align(Quadrant quadrant) {
    const PrivacyPolicy& privacy = PrivacyPolicy::INS();
    Node& host = *button_.parent();
    if (privacy.btnConfigMagnetCorner) {
        const bool left = quadrant == Quadrant::topLeft || quadrant == Quadrant::bottomLeft;
        const bool top = quadrant == Quadrant::topLeft || quadrant == Quadrant::topRight;
        // The host stays out there; it is the button's own offset, set below, that brings it back
        // into view.
        host.setPosition({left ? -magnetThrow : magnetThrow, top ? -magnetThrow : magnetThrow});
    }
    host.setScale(privacy.btnConfigSize);

    // The gate's border of -12 becomes -22, so a gear 100 wide gets a margin of 50 - 22 = 28 from
    // its centre, and part of it lies beyond the edge.
    const int border = privacy.btnConfigBorder - borderAllowance;
    // Measured after the host's move and scaling, since both change it.
    const Point origin = button_.toStage();
    button_.setPosition(button_.fromStage(
        {withinMargin(origin.x, std::trunc(btnConfig_.width() / 2) + border, stageRect.width),
         withinMargin(origin.y, std::trunc(btnConfig_.height() / 2) + border, stageRect.height)}));
}

void BtnConfig::fillHolder(std::string_view holder, Node* shared) {
    Node& place = menu_.child(holder);
    place.removeChildren();
    place.addChild(shared->shared_from_this());
}

void BtnConfig::toggle() {
    menu_.setVisible(!menu_.visible());
    btnConfig_.gotoAndStop(menu_.visible() ? 2 : 1);
}

void BtnConfig::startWatch() {
    // Both place() and the removal event can call this; one tick handler is enough.
    if (!watch_.active()) {
        watch_ = scope_.onTick([this] { watch(); });
    }
}

void BtnConfig::watch() {
    if (button_.stage() != nullptr && !screen_->left()) {
        return;
    }
    // Cancelled first, as no member may be touched after the removal below.
    watch_.cancel();
    // This may be the end of the host, and with it of this object.
    if (Node* host = button_.parent()) {
        host->removeFromParent();
    }
}

}  // namespace whisk
