/*
 * Covers the game with a loading overlay before an interstitial and a black rectangle after it,
 * then takes both away through delays and tweens that live in one scope. The end of the overlay's
 * fade leads to closeMcLoading, which drops the overlay and starts the delay before the
 * rectangle's own fade. Because the steps share the scope, cancelling it halts whatever part of
 * the sequence is still to come.
 */
#include "ads/ad_curtain.h"

#include "ads/ad_log.h"
#include "runtime/clip.h"
#include "runtime/library.h"
#include "runtime/pointer.h"
#include "runtime/stage.h"

namespace whisk {
namespace {

constexpr Milliseconds transitionStartDelay = 900;
constexpr double transitionDelay = 0.1;  ///< seconds that a fade lasts
/// By then the overlay goes, even if its fade never ended.
constexpr Milliseconds safetyDelay = 2000;

}  // namespace

void AdCurtain::preload() {
    preloaded_ = {scope_.stage().preload("Loading"), scope_.stage().preload("transitionRec")};
}

void AdCurtain::openOverlay() {
    clear();
    loadingMc_.emplace(scope_.stage());
}

void AdCurtain::setProgress(double fraction) {
    if (loadingMc_) {
        loadingMc_->setProgress(fraction);
    }
}

void AdCurtain::blackOut() {
    adLog("Adding black transition scene");
    removeBlack();
    transitionRec_ = scope_.stage().library().make("transitionRec");
    scope_.stage().addChild(transitionRec_);
    scope_.stage().pointer().addCover(*transitionRec_);
    if (loadingMc_) {
        loadingMc_->hideAllButBackdrop();
    }
}

void AdCurtain::liftAfterRefusal() {
    if (loadingMc_) {
        scope_.after(transitionStartDelay, [this] { fadeOverlay(); });
    }
}

void AdCurtain::liftAfterAd() {
    if (transitionRec_) {
        transitionRec_->gotoAndPlay(1);
    }
    if (!loadingMc_) {
        scope_.after(transitionStartDelay, [this] { fadeBlack(); });
        return;
    }
    // Counted from the dismissal, the overlay starts to fade at 900 ms and is gone at about 1000,
    // and the rectangle starts to fade at about 1900. The forced close comes at 2900 regardless;
    // after a normal run it finds no overlay, and its late fadeBlack merely logs that the
    // rectangle is gone.
    scope_.after(transitionStartDelay, [this] {
        adLog("start tweening");
        fadeOverlay();
        scope_.after(safetyDelay, [this] {
            adLog("forcing close");
            closeMcLoading();
        });
    });
}

void AdCurtain::closeMcLoading() {
    adLog("closeMcLoading called");
    scope_.after(transitionStartDelay, [this] {
        adLog("removing _transitionRec");
        fadeBlack();
    });
    loadingMc_.reset();
}

void AdCurtain::clear() {
    // Cancelled before anything is removed, so that no delayed step of an earlier ad can close the
    // overlay of the next one.
    scope_.cancelAll();
    loadingMc_.reset();
    removeBlack();
}

void AdCurtain::fadeOut(Node& node, Callback done) {
    scope_.tween(
        node, {.alpha = 0, .seconds = transitionDelay, .ease = Ease::linear, .onComplete = std::move(done)});
}

void AdCurtain::fadeOverlay() {
    if (loadingMc_) {
        fadeOut(loadingMc_->clip(), [this] { closeMcLoading(); });
    }
}

void AdCurtain::fadeBlack() {
    if (transitionRec_) {
        fadeOut(*transitionRec_, [this] { removeBlack(); });
    } else {
        adLog("transitionRec doesnt exist");
    }
}

void AdCurtain::removeBlack() {
    if (transitionRec_) {
        transitionRec_->removeFromParent();
        transitionRec_.reset();
    }
}

}  // namespace whisk
