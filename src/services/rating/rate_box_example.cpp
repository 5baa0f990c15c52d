/*
 * Chooses between the store's in-app review and the service's own dialog, and keeps the counts on
 * which that choice rests. Construction sets up the service, connects its events and opens the
 * counters of the running version. `showRatingDialog` then compares the stored count with the
 * installer store's budget, and an in-app request raises the count. A rating chosen in the
 * service's dialog is passed on as an event and stored. Without a service `counters_` stays null,
 * so the public methods test `service_` before they touch either.
 */
#include "services/rating/rate_box_example.h"

#include <algorithm>

#include "platform/device.h"
#include "platform/stores.h"
#include "platform/system.h"
#include "runtime/log.h"
#include "runtime/stage.h"
#include "services/game_host.h"
#include "services/localization/string_tables.h"

namespace whisk {
namespace {

constexpr std::string_view counterKey = "reviewControllerCounter";
constexpr std::string_view didRateKey = "didRate";

/// The store never says when its sheet has gone, so it is taken to be up for this long.
constexpr Milliseconds reviewLength = 10'000;

RatingTexts translated(const RatingTexts& defaults) {
    // The shared tables may not have been set up, and asking for the instance without them would
    // fail.
    if (!SharedStringTables::exists()) {
        return defaults;
    }
    const auto& table = LocalizationGAMETITLE::instance();
    const auto text = [&](TextKey key, const std::string& fallback) {
        const std::string found = table.getTxt(key).value_or("");
        // A key with an empty text is treated like a missing key. The fallback is cased by the
        // table's language too.
        return applyCase(found.empty() ? fallback : found, TextCase::caseUpFirst, table.language().tag);
    };
    return {.title = text(IDS_TR_RATE_US, defaults.title),
            .message = text(IDS_TR_RATE_AND_COMMENT, defaults.message),
            .rate = text(IDS_TR_RATE_NOW, defaults.rate),
            .later = text(IDS_TR_NOT_NOW, defaults.later),
            .never = text(IDS_TR_DO_NOT_ASK_AGAIN, defaults.never)};
}

std::string_view nameOf(InstallerStore store) {
    switch (store) {
        case InstallerStore::amazon:
            return "Amazon";
        case InstallerStore::googlePlay:
            return "Google Play";
        case InstallerStore::appStore:
            return "App Store";
        case InstallerStore::other:
            return "other";
        case InstallerStore::unknown:
            break;
    }
    return "unknown";
}

}  // namespace

RateBoxExample::RateBoxExample(GameHost& host, const RateBoxOptions& options)
    : host_(host), service_(host.device().rating), scope_(host.stage()) {
    // Returning here leaves the box built but idle: `ins` then gives null, and no listener is
    // connected.
    if (service_ == nullptr) {
        log::debug("[RateBox] RateBox is not supported on this platform (not android or ios!)");
        return;
    }
    configureService(options);
    listenToService();

    const SystemInfo info = host.device().system.info();
    // The version is part of the name, so an update opens another store, where the review count
    // and the rated mark start from nothing.
    const std::string storeName = info.applicationId + "_" + info.applicationVersion;
    log::debug("rateBox storage file name : {}", storeName);
    counters_ = &host.device().stores.open(storeName);
}

RateBoxExample* RateBoxExample::ins() {
    return exists() && instance().service_ != nullptr ? &instance() : nullptr;
}

void RateBoxExample::configureService(const RateBoxOptions& options) {
    const InstallerStore store = service_->installerStore();
    // An unknown installer store is treated as iOS here, while `reviewBudget` gives it the Google
    // budget.
    const bool ios = store == InstallerStore::appStore || store == InstallerStore::unknown;
    service_->setApplicationId(options.appId.value_or(""),
                               ios ? Rating::Implementation::ios : Rating::Implementation::android);
    service_->retrieveApplicationId();
    service_->configure({.automaticPrompt = false,
                         .launchesUntilPrompt = options.numberBeforeRating,
                         .daysUntilPrompt = options.numberDayBeforeRating,
                         .daysBeforeReminding = options.numberDayBeforeRatingAskAgain,
                         .significantEventsUntilPrompt = options.numberTimeAfterTriggerEvent,
                         .texts = translated(options.texts)});
}

void RateBoxExample::listenToService() {
    scope_.listen(scope_.stage(), events::activate, service_, &Rating::applicationLaunched);
    scope_.listen(*service_, Rating::rateChosen, this, &RateBoxExample::onRateChosen);
    // The listener keeps only a view of `line`, so pass string literals, which outlive it; a
    // temporary string would leave the view dangling.
    const auto logOn = [this](EventType type, std::string_view line) {
        scope_.listen(*service_, type, [line](Event&) { log::debug("[RateBox] {}", line); });
    };
    logOn(Rating::laterChosen, "user declined to rate.");
    logOn(Rating::neverChosen, "user will never rate!");
    logOn(Rating::dialogShown, "Prompt is showing");
    logOn(Rating::inAppReviewFinished, "We displayed the rating dialog");
}

bool RateBoxExample::areRatingConditionsMet() const {
    return service_ != nullptr && service_->conditionsMet();
}

void RateBoxExample::incrementEventCounter() {
    if (service_ != nullptr) {
        service_->significantEvent();
        log::debug("[RateBox] incremented event count.");
    }
}

// The mark is written by `onRateChosen` alone. An in-app review does not set it, as the code gets
// no word of what the player did there.
bool RateBoxExample::didRateCurrentVersion() const {
    return service_ != nullptr && counters_->number(didRateKey).value_or(0) != 0;
}

bool RateBoxExample::isRatingControllerLimitReached() const {
    if (service_ == nullptr) {
        return false;
    }
    const int count = reviewCount();
    log::debug("[RateBox] rating counter : {}", count);
    const InstallerStore store = service_->installerStore();
    // On the App Store the limit is reached at the fourth review, on Google Play at the first,
    // although `reviewBudget` still allows a second there. For the other stores the answer stays
    // false.
    return (store == InstallerStore::appStore && count >= LIMIT_INAPP_REVIEW_IOS) ||
           (store == InstallerStore::googlePlay && count > 0);
}

void RateBoxExample::showRatingDialog() {
    if (service_ == nullptr) {
        return;
    }
    log::debug("[RateBox] Showing dialog...");
    log::debug("[RateBox] in-app review supported : {}, installer store : {}, counter : {}",
               service_->inAppReviewSupported(), nameOf(service_->installerStore()), reviewCount());
    // With a budget of 4, counts 0 to 3 lead to the in-app review and a count of 4 to the
    // service's dialog. Where the budget is 0, the dialog comes at once.
    if (service_->inAppReviewSupported() && reviewCount() < reviewBudget()) {
        requestInAppReview();
    } else {
        log::debug("[RateBox] Showing Legacy Review...");
        service_->showRatingDialog();
    }
}

int RateBoxExample::reviewCount() const {
    // The number comes from a file, so it may be anything.
    return static_cast<int>(std::clamp(counters_->number(counterKey).value_or(0), 0.0, 1e6));
}

int RateBoxExample::reviewBudget() const {
    switch (service_->installerStore()) {
        case InstallerStore::appStore:
            return LIMIT_INAPP_REVIEW_IOS;
        case InstallerStore::googlePlay:
        case InstallerStore::unknown:
            return LIMIT_INAPP_REVIEW_GOOGLE;
        case InstallerStore::amazon:
        case InstallerStore::other:
            break;
    }
    return 0;
}

void RateBoxExample::requestInAppReview() {
    log::debug("[RateBox] Showing In-App Review...");
    log::debug("[RateBox] Timer started");
    // The sheet takes the foreground, which must not open the resume panel.
    host_.preloaderActive = true;
    // Without this, the timer of an earlier request could clear the flag while the sheet of the
    // new one is still taken to be up.
    reviewTimer_.cancel();
    reviewTimer_ = scope_.after(reviewLength, [this] {
        log::debug("[RateBox] Timer stopped");
        host_.preloaderActive = false;
    });
    service_->requestInAppReview();

    // The request itself is counted, whether or not the store showed a sheet. The new count is set
    // before the event goes out, so listeners that ask for it see it already.
    const int count = reviewCount() + 1;
    counters_->setNumber(counterKey, count);
    if (count >= LIMIT_INAPP_REVIEW_IOS) {
        dispatchEvent(reviewLimitReached);
    }
    counters_->flush();
    log::debug("[RateBox] rating counter : {}", count);
}

void RateBoxExample::onRateChosen() {
    log::debug("[RateBox] User did rate!");
    // The event goes out before the mark is set, so a listener that calls `didRateCurrentVersion`
    // from it still gets the former answer.
    dispatchEvent(didRate);
    counters_->setNumber(didRateKey, 1);
    counters_->flush();
}

}  // namespace whisk
