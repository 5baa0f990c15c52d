/*
 * Counts launches and significant events in a store, decides from them when to ask for a rating,
 * and runs the dialog until it is answered. Both kinds of event go through `count`, which prompts
 * by itself if the settings ask for that and `conditionsMet` agrees. `answer` writes to the same
 * store that `conditionsMet` reads, which is how later and never hold back the next prompt.
 */
#include "platform/sample/sample_rating.h"

#include "platform/stores.h"
#include "runtime/library.h"
#include "runtime/pointer.h"
#include "runtime/stage.h"
#include "runtime/text/text_field.h"

namespace whisk {
namespace {

constexpr std::string_view launchesKey = "launches";
constexpr std::string_view eventsKey = "significantEvents";
constexpr std::string_view firstDayKey = "firstDay";
constexpr std::string_view putOffDayKey = "putOffDay";
constexpr std::string_view declinedKey = "declined";

/// Wraps the text, shrinks it until it fits, and sets it in the middle of the box.
void write(TextField& field, const std::string& text) {
    constexpr int smallestSize = 12;
    const double room = field.area().height - 2 * TextField::gutter;
    field.setWordWrap(true);
    field.setText(text);
    // The format must already have a size, since it is read unchecked. A text that is still too
    // tall at the smallest size stays that way.
    for (int size = static_cast<int>(*field.format().size);
         field.textHeight() > room && size > smallestSize;) {
        field.setFormat({.size = --size});
    }
    // With room for 40 and a text 30 high, the field moves down by 5. The shift is relative, so a
    // second call on the same field would start from the moved position.
    field.setY(field.y() + (room - field.textHeight()) / 2);
}

}  // namespace

SampleRating::SampleRating(Stage& stage, Stores& stores, Calendar calendar)
    : stores_(stores), calendar_(std::move(calendar)), scope_(stage) {}

void SampleRating::applicationLaunched() {
    if (!counts().contains(firstDayKey)) {
        counts().setNumber(firstDayKey, today());
    }
    count(launchesKey);
}

void SampleRating::significantEvent() {
    count(eventsKey);
}

bool SampleRating::conditionsMet() const {
    const Store& store = counts();
    const auto putOffDay = store.number(putOffDayKey);
    // Days are fractions: first used at 100.75 and now 103.5 makes 2.75, which is short of 3.
    // Without a first day the result is 0.
    const double daysOfUse = today() - store.number(firstDayKey).value_or(today());
    return !store.contains(declinedKey) &&
           store.number(launchesKey).value_or(0) >= settings_.launchesUntilPrompt &&
           store.number(eventsKey).value_or(0) >= settings_.significantEventsUntilPrompt &&
           (settings_.daysUntilPrompt <= 0 || daysOfUse >= settings_.daysUntilPrompt) &&
           (!putOffDay || today() - *putOffDay >= settings_.daysBeforeReminding);
}

void SampleRating::showRatingDialog() {
    // A second call while the dialog shows must not build another or listen to its buttons twice.
    if (dialog_) {
        return;
    }
    Stage& stage = scope_.stage();
    dialog_ = stage.library().make("sampleRating");
    stage.addChild(dialog_);
    stage.pointer().addCover(*dialog_);

    const RatingTexts& texts = settings_.texts;
    write(dialog_->child<TextField>("title"), texts.title);
    write(dialog_->child<TextField>("message"), texts.message);
    const auto offer = [this](std::string_view name, const std::string& label, EventType choice) {
        Node& button = dialog_->child(name);
        button.makeButton();
        write(button.child<TextField>("label"), label);
        scope_.listen(button, events::click, [this, choice](Event&) { answer(choice); });
    };
    offer("rate", texts.rate, rateChosen);
    offer("later", texts.later, laterChosen);
    offer("never", texts.never, neverChosen);
    dispatchEvent(dialogShown);
}

// The dialog is gone and the choice stored before the event goes out, so a listener finds both
// settled.
void SampleRating::answer(EventType choice) {
    dialog_->removeFromParent();
    dialog_.reset();
    if (choice == laterChosen) {
        counts().setNumber(putOffDayKey, today());
    } else if (choice == neverChosen) {
        counts().setFlag(declinedKey, true);
    }
    dispatchEvent(choice);
}

void SampleRating::count(std::string_view key) {
    // Stored before the check, so the present launch counts: with a limit of 3, the third launch
    // can prompt.
    counts().setNumber(key, counts().number(key).value_or(0) + 1);
    if (settings_.automaticPrompt && conditionsMet()) {
        showRatingDialog();
    }
}

Store& SampleRating::counts() const {
    return stores_.open("SampleRating");
}

double SampleRating::today() const {
    return std::chrono::duration<double, std::chrono::days::period>(calendar_().time_since_epoch()).count();
}

}  // namespace whisk
