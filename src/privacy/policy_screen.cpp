/*
 * Fills a scrolling text field with the policy, first from the cache file and then from the
 * server. The constructor starts both, so the text is usually in place before the first showing.
 * While the field holds the "please connect" message, a tick handler asks the server again.
 * Dragging works by polling: a press stores the pointer's y, each tick moves the text by the
 * difference, and the release clears it. One scope lasts as long as the object, the other from one
 * showing to its hiding.
 */
#include "privacy/policy_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/device.h"
#include "platform/http.h"
#include "privacy/policy_text.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/pointer.h"
#include "runtime/stage.h"
#include "runtime/text/text_field.h"

namespace whisk {

namespace {

constexpr int CALL_TRY_EVERY_SEC = 240;  // ticks, despite the name
constexpr int CALL_TRY_MAX = 5;

constexpr double messageSize = 35;
constexpr double messageHeight = 100;
constexpr double textStart = -340;
/// Scrolled all the way, the field ends at `fieldEnd`, which is `spareHeight` below its last line.
constexpr double fieldEnd = 400;
constexpr double spareHeight = 100;
constexpr double knobTop = -260;
constexpr double knobTravel = 555;

}  // namespace

PolicyScreen::PolicyScreen(Stage& stage, Device& device, std::string url)
    : http_(device.http),
      url_(std::move(url)),
      cache_(device.files, "privacypolicy.ptx"),
      mc_(stage.library().make("McPolicy")),
      txt_(mc_->child<TextField>("txt")),
      textSize_(*txt_.format().size),
      topOfRange_(txt_.y()),
      retryDelay_(CALL_TRY_EVERY_SEC),
      scope_(stage),
      scrolling_(stage) {
    // The clip is registered as a cover here but joins the stage in `show`.
    stage.pointer().addCover(*mc_);
    mc_->setPosition(stageRect.centre());
    Node& btnClose = mc_->child("btnClose");
    btnClose.makeButton();
    scope_.listen(btnClose, events::press, this, &PolicyScreen::hndClose);
    retryWatcher_ = scope_.onTick([this] { efLoadingTextFromServer(); });
    updText(cache_.loadString(), false);
    getTextFromHtml();
}

PolicyScreen::~PolicyScreen() {
    hide();
}

void PolicyScreen::getTextFromHtml() {
    scope_.own(http_.get(url_, [this](const HttpResponse& response) {
        if (!response.ok()) {
            log::debug("[errorPrivacyLoad]:{}", response.error);
            return;
        }
        disposeLoading();
        updText(response.body);
    }));
}

void PolicyScreen::efLoadingTextFromServer() {
    const bool screenLeft = retryScreen_ && retryScreen_->left();
    // The message itself is the sign that no policy has come. Retries go out 240 ticks apart, five
    // at most, so the last leaves after 1200 ticks and the watch ends one tick later. That cancels
    // the watcher and not the request, so a late answer can still fill the field.
    if (screenLeft || txt_.text() != TXT_PLEASE_CONNECT || retries_ == CALL_TRY_MAX) {
        disposeLoading();
    } else if (--retryDelay_ == 0) {
        retryDelay_ = CALL_TRY_EVERY_SEC;
        ++retries_;
        getTextFromHtml();
    }
}

void PolicyScreen::updText(const std::string& text, bool fromHtml) {
    // A missing cache file loads as an empty text and so ends here, which sets the retries going.
    // Nothing is saved on this path, so an error page cannot replace a good cached copy.
    if (!countsAsPolicy(text)) {
        setTextHeight(messageHeight);
        txt_.setFormat({.size = messageSize, .align = Align::centre, .bold = true});
        txt_.setText(TXT_PLEASE_CONNECT);
        scrollTo(bottomOfRange_);
        return;
    }
    const std::string html = fromHtml ? cleanPolicyHtml(text) : text;
    scrollTo(textStart);
    txt_.setFormat({.size = textSize_, .align = Align::left, .bold = false});
    txt_.setHtmlText(html, {.colour = LINK_COLOR, .bold = true});
    cache_.saveString(html);

    const double height = txt_.textHeight() + spareHeight;
    setTextHeight(height);
    // A text 1500 high gets a field of 1600 and a lowest y of 400 - 1600 = -1200, which puts its
    // last line at 300.
    bottomOfRange_ = std::trunc(fieldEnd - height);
}

void PolicyScreen::setTextHeight(double height) {
    Rect area = txt_.area();
    area.height = height;
    txt_.setArea(area);
}

void PolicyScreen::scrollTo(double y) {
    const double range = bottomOfRange_ - topOfRange_;
    txt_.setY(y);
    // The knob goes down as the text goes up. With a top of -340 and a bottom of -1200, a y of
    // -770 is halfway: 555 * 430 / 860 = 277.5 below the knob's top. Equal ends would divide by
    // zero, so the knob then stays at its top.
    mc_->child("btnScroll").setY(knobTop + (range == 0 ? 0 : knobTravel * (y - topOfRange_) / range));
}

void PolicyScreen::show() {
    Stage& stage = scope_.stage();
    // Without this, a second `show` with no `hide` between would register the drag handlers twice.
    disposeScrolling();
    scrolling_.onTick([this] { efTextScrolling(); });
    scrolling_.listen(*mc_, events::press, this, &PolicyScreen::hndDown);
    scrolling_.listen(stage, events::release, this, &PolicyScreen::hndUp);
    stage.addChild(mc_);
}

void PolicyScreen::hide() {
    disposeScrolling();
    mc_->removeFromParent();
}

void PolicyScreen::disposeScrolling() {
    scrolling_.cancelAll();
    lastPointerY_.reset();
}

void PolicyScreen::hndDown(Event& event) {
    event.stop();
    lastPointerY_ = std::trunc(event.position.y);
}

void PolicyScreen::hndClose(Event& event) {
    event.stop();
    hide();
}

void PolicyScreen::efTextScrolling() {
    if (!lastPointerY_) {
        return;
    }
    const double pointerY = std::trunc(scope_.stage().pointer().position().y);
    // The step is measured from the last tick and not from the press, so `lastPointerY_` has to
    // move on each time.
    const double wanted = txt_.y() + pointerY - *lastPointerY_;
    lastPointerY_ = pointerY;
    // No clamp: for a short text the two ends cross, and the bottom wins.
    scrollTo(std::max(std::min(wanted, topOfRange_), bottomOfRange_));
}

}  // namespace whisk
