/*
 * Shows one sample ad as a card over the stage. Construction sends the game to the background and
 * puts the card's listeners ahead of the game's; a rewarding card then counts down and reports its
 * reward. Both buttons and the back key lead to close(), which gives the stage back and reports
 * the dismissal last.
 */
#include "platform/sample/sample_ad_card.h"

#include <limits>

#include "runtime/library.h"
#include "runtime/pointer.h"
#include "runtime/stage.h"
#include "runtime/text/text_field.h"

namespace whisk {

SampleAdCard::SampleAdCard(Stage& stage, bool rewarding, const AdNotices& notices)
    : notices_(notices), card_(stage.library().make(symbolOf(rewarding))), scope_(stage) {
    stage.pointer().cancel();
    // Sent before intercept() listens, which would otherwise stop this event and take the window
    // for inactive.
    stage.notify(events::deactivate);
    for (const EventType type : {events::activate, events::deactivate, events::keyDown}) {
        scope_.listen(stage, type, this, &SampleAdCard::intercept, std::numeric_limits<int>::max());
    }

    card_->setName("sampleAd");
    stage.addChild(card_);
    stage.pointer().addCover(*card_);
    scope_.onTick([this] { stayOnTop(); });
    for (const char* name : {"close", "collect"}) {
        card_->child(name).makeButton();
        scope_.listen(card_->child(name), events::click, this, &SampleAdCard::close);
    }
    if (rewarding) {
        startCountdown();
    }
}

SampleAdCard::~SampleAdCard() {
    card_->removeFromParent();
}

void SampleAdCard::intercept(Event& event) {
    event.stop();
    if (event.type != events::keyDown) {
        windowActive_ = event.type == events::activate;
    } else if (event.key == Key::back) {
        event.preventDefault();
        close();
    }
}

void SampleAdCard::stayOnTop() {
    if (scope_.stage().children().back() != card_) {
        card_->bringToFront();
    }
}

void SampleAdCard::startCountdown() {
    card_->child<TextField>("countdown.seconds").setText(std::to_string(secondsLeft_));
    countdown_ = scope_.every(1000, [this] { countDown(); });
}

void SampleAdCard::countDown() {
    // An ad that nobody watches earns nothing.
    if (!windowActive_) {
        return;
    }
    // Four counted seconds go from 4 to 0. The reward is given at 0, without waiting for a click
    // on "collect", and cancelling the timer keeps it from being given again.
    --secondsLeft_;
    card_->child<TextField>("countdown.seconds").setText(std::to_string(secondsLeft_));
    card_->clip("countdown.dots").nextFrame();
    if (secondsLeft_ == 0) {
        countdown_.cancel();
        card_->child("countdown").hide();
        card_->clip("gift").gotoAndPlay(2);
        scope_.zoomIn(card_->child("collect"));
        notices_.rewarded({.amount = 1, .type = "sample"});
    }
}

void SampleAdCard::close() {
    // Listening ends first, or intercept() would stop the activation sent below. While the window
    // is inactive none is sent; the window's own next one then reaches the game.
    scope_.cancelAll();
    card_->removeFromParent();
    if (windowActive_) {
        scope_.stage().notify(events::activate);
    }
    notices_.dismissed();
}

}  // namespace whisk
