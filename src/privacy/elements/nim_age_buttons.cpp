/*
 * Lets a player enter an age, by keypad or with one button for each age. The entry is kept as
 * text, and setEntry is the one place that changes it, deriving from it the number, its validity
 * and the display, which keeps the three in step. The script reads the results through the names
 * defined in AgeEntry's constructor.
 */
#include "privacy/elements/nim_age_buttons.h"

#include "runtime/clip.h"
#include "runtime/text/text_field.h"

namespace whisk {

using script::Value;

namespace {

constexpr Colour acceptedColour = Colour::rgb(0xCBCBCB);
constexpr Colour refusedColour = Colour::rgb(0xFF0000);
constexpr std::size_t longestEntry = 2;
constexpr int oldestButton = 19;
constexpr const char* backArrow = "←";

}  // namespace

AgeEntry::AgeEntry(const ElementContext& context, std::string_view symbol)
    : NimEf(context), mc_(addArtwork(symbol)) {
    define("correctValue", correctValue_);
    define("yearUser", yearUser_);
    define("userAge", {.get = [this] { return Value(static_cast<double>(yearUser_)); }});
    define("ageAdult", {.set = [this](const Value&) { setEntry(entry_); }});
}

bool AgeEntry::wire(const std::string& name, const std::string& caption, Callback action) {
    Node* button = mc_.find(name);
    if (button == nullptr) {
        return false;
    }
    button->child<TextField>("txt").setText(caption);
    onButton(*button, std::move(action));
    return true;
}

void AgeEntry::setEntry(std::string entry) {
    entry_ = std::move(entry);
    yearUser_ = script::wholeOf(entry_);
    // Ages from 1 to 99 are valid, so an entry of "0" gives correctValue 0.
    const bool isAge = yearUser_ >= 1 && yearUser_ <= 99;
    correctValue_ = isAge ? 1 : 0;

    auto& display = mc_.child<TextField>("txt_age");
    display.setText(shown(entry_));
    // An empty entry keeps the normal colour, so a field not yet filled in does not look like a
    // mistake.
    display.setFormat({.colour = isAge || entry_.empty() ? acceptedColour : refusedColour});
}

NimAge9Btn::NimAge9Btn(const ElementContext& context) : AgeEntry(context, "McAge9") {
    for (int number = 9; number >= 0; --number) {
        const std::string digit = std::to_string(number);
        // A missing digit button ends the setup here, with the back arrow unwired and yearUser_
        // still -1.
        if (!wire("b" + digit, digit, [this, digit] { enter(digit); })) {
            return;
        }
    }
    wire("bb", backArrow, [this] { backspace(); });
    setEntry("");
}

void NimAge9Btn::enter(const std::string& digit) {
    // A third digit is ignored, which keeps the age within 99.
    if (entry().size() < longestEntry) {
        setEntry(entry() + digit);
    }
}

void NimAge9Btn::backspace() {
    if (!entry().empty()) {
        setEntry(entry().substr(0, entry().size() - 1));
    }
}

NimAge20Btn::NimAge20Btn(const ElementContext& context) : AgeEntry(context, "McAge20") {
    for (int number = oldestButton; number >= 0; --number) {
        // The artwork counts backwards: button b19 stands for age 0, b1 for 18 and b0 for 19.
        const std::string age = std::to_string(oldestButton - number);
        wire("b" + std::to_string(number), shown(age), [this, age] { setEntry(age); });
    }
    // One press sets a whole age, so the arrow clears it all.
    wire("bb", backArrow, [this] { setEntry(""); });
    // Called here and not in the base constructor, where the call to shown would not yet reach
    // this class's override.
    setEntry("");
}

std::string NimAge20Btn::shown(const std::string& entry) const {
    // The plus sign is for display; the stored entry stays "18" and still reads as a number.
    return entry == "18" ? "18+" : entry;
}

}  // namespace whisk
