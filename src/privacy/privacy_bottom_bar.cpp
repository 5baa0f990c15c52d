/*
 * Lays out the cookie bar and answers its presses. `show` takes over the texts and then calls
 * `setHeight`, which places the bar, the button and the message in turn, so a later change of
 * height goes through the same steps. The link is the tail of the message field, and its place is
 * worked out from the length of `message_`. A press on the link's clip and one on its words both
 * end in `hndShowPrivacy`.
 */
#include "privacy/privacy_bottom_bar.h"

#include <algorithm>

#include "platform/http.h"
#include "privacy/policy_screen.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/pointer.h"
#include "runtime/stage.h"
#include "runtime/text/text_field.h"
#include "runtime/text/unicode.h"
#include "services/localization/text_fit.h"

namespace whisk {

namespace {

constexpr int messageLines = 3;
constexpr int messageSize = 48;
constexpr int buttonTextSize = 28;
constexpr double buttonScale = 1.5;
constexpr double buttonOverhang = 10;  // over the height of a bar that is lower than the button
constexpr double linkDrop = 5;

}  // namespace

PrivacyBottomBar::PrivacyBottomBar(Stage& stage, Http& http, Callback showPolicy, Callback agreed)
    : http_(http),
      showPolicy_(std::move(showPolicy)),
      mc_(stage.library().make("McPrivacyBottomBar")),
      txt_(mc_->child<TextField>("txt")),
      scope_(stage) {
    stage.pointer().addCover(*mc_);
    mc_->child("link").makeButton();
    mc_->child("btnOk").makeButton();
    scope_.listen(mc_->child("link"), events::press, this, &PrivacyBottomBar::hndShowPrivacy);
    scope_.listen(txt_, events::press, this, &PrivacyBottomBar::messagePressed);
    // `agreed` is not kept as a member; this listener owns it.
    scope_.listen(mc_->child("btnOk"), events::press, [agreed = std::move(agreed)](Event&) { agreed(); });
}

PrivacyBottomBar::~PrivacyBottomBar() {
    hide();
}

void PrivacyBottomBar::show(int height, const Texts& texts) {
    // The link is replaced even by an empty one, unlike the message and its last words, which keep
    // their former text.
    learnMoreLink_ = texts.learnMoreLink;
    if (!texts.message.empty()) {
        message_ = validUtf8(texts.message);
    }
    if (!texts.learnMore.empty()) {
        learnMore_ = validUtf8(texts.learnMore);
    }
    scope_.stage().addChild(mc_);
    setHeight(height);
    writeInArea(mc_->child<TextField>("btnOk.txt.txt"), texts.btnOkText.empty() ? "Okay" : texts.btnOkText, 1,
                buttonTextSize);
}

void PrivacyBottomBar::hide() {
    mc_->removeFromParent();
}

void PrivacyBottomBar::setHeight(int height) {
    height_ = height;
    mc_->child("bg").setHeight(height);
    // The bar's y is its upper edge, so a bar of 150 starts 150 above the bottom of the stage.
    mc_->setPosition({stageRect.centre().x, stageRect.height - height});
    layOutButton();
    layOutMessage();
}

void PrivacyBottomBar::layOutButton() {
    Node& button = mc_->child("btnOk");
    button.setScale(buttonScale);
    if (button.height() > height_) {
        button.setHeight(height_ + buttonOverhang);
        // Setting the height changes the vertical scale alone, so that scale is copied to both
        // axes to keep the button's shape. A button 80 high is 120 at scale 1.5; in a bar of 80 it
        // is cut to 90, a scale of 1.125.
        button.setScale(button.scale().y);
    }
    // A button that fits is centred. One that overhangs rests on the bar's lower edge: with a bar
    // of 80 and a button of 90, y is 35 and not 40, and the extra 10 show above the bar.
    button.setY(std::min(height_ / 2.0, height_ - button.height() / 2));
}

void PrivacyBottomBar::layOutMessage() {
    Rect area = txt_.area();
    area.height = height_;
    txt_.setArea(area);
    // Written as plain text, so that the server's words cannot carry markup.
    writeInArea(txt_, message_ + " " + learnMore_, messageLines, messageSize);
    // The 1 is for the space between message and link: after a message of 10 bytes the link starts
    // at offset 11. The message must not change between the writing and this count.
    const std::size_t linkStart = message_.size() + 1;
    txt_.setFormat({.colour = PolicyScreen::LINK_COLOR, .bold = true}, linkStart, txt_.text().size());
    // Without a box for the first character the press area stays where it was.
    if (const auto first = txt_.characterBox(linkStart)) {
        mc_->child("link").setPosition(txt_.position() + Point{first->x, first->y + linkDrop});
    }
}

void PrivacyBottomBar::writeInArea(TextField& field, const std::string& text, int maxLine, int size,
                                   bool toCenter) {
    fitText(field, text, maxLine, size == -1 ? static_cast<int>(*field.format().size) : size);
    if (toCenter) {
        centreTextOn(field, field.area().height / 2);
    }
}

/// The link's words may run on beyond its press area, even onto another line.
void PrivacyBottomBar::messagePressed(const Event& event) {
    const Point point = txt_.fromStage(event.position);
    for (std::size_t offset = message_.size() + 1; offset < txt_.text().size(); ++offset) {
        // An offset that has no box is tested as an empty rectangle.
        if (txt_.characterBox(offset).value_or(Rect{}).contains(point)) {
            hndShowPrivacy();
            return;
        }
    }
}

void PrivacyBottomBar::hndShowPrivacy() {
    // The policy opens from the game's own screen whatever becomes of the request below, whose
    // answer is merely logged.
    showPolicy_();
    if (learnMoreLink_.empty()) {
        return;
    }
    // The link is copied into the handler because another `show` may replace the member before the
    // answer comes.
    scope_.own(http_.get(learnMoreLink_, [link = learnMoreLink_](const HttpResponse& response) {
        if (response.ok()) {
            log::debug("[LEAR_MORE_CLICK]:{}", link);
        } else {
            log::debug("[errorLEAR_MORE_CLICK]:{}", response.error);
        }
    }));
}

}  // namespace whisk
