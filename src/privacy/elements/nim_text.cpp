#include "privacy/elements/nim_text.h"

#include <algorithm>

#include "privacy/elements/link_markup.h"
#include "privacy/elements/nim_button.h"
#include "runtime/text/text_field.h"
#include "runtime/text/unicode.h"

namespace whisk {

using script::Value;

namespace {

constexpr Point defaultBox{400, 100};

}

NimText::NimText(const ElementContext& context) : NimEf(context), tf_(addPart<TextField>("tf", Rect{})) {
    tf_.setScenery(true);
    setBoxSize(defaultBox);
    define("text", {.set = [this](const Value& text) { setText(script::wordsOf(text)); }});
    define("textSize", {.get = [this] { return Value(base_.size.value_or(0)); },
                        .set = [this](const Value& size) { setTextSize(script::wholeOf(size)); }});
    define("font",
           {.set = [this](const Value& font) { changeBase({.font = validUtf8(script::wordsOf(font))}); }});
    define("align", {.set = [this](const Value& name) { setAlign(script::textOf(name)); }});
    define("color",
           {.get = [this] { return color_; }, .set = [this](const Value& colour) { setColor(colour); }});
    define("textColor", {.get = [this] { return textColor_; },
                         .set = [this](const Value& colour) { setTextColor(colour); }});
    defineLength("width", &Point::x);
    defineLength("height", &Point::y);
}

void NimText::defineLength(std::string_view name, double Point::*axis) {
    const auto setLength = [this, axis](const Value& length) {
        Point size = boxSize();
        size.*axis = std::max(script::lengthOf(length), 0.0);
        setBoxSize(size);
    };
    define(name, {.get = [this, axis] { return Value(boxSize().*axis); }, .set = setLength});
}

void NimText::setText(std::string_view text) {
    // Mended first, so that the link's place is the same in the markup and in the field.
    const std::string valid = validUtf8(text);
    const auto link = readLinkMarkup(valid);
    tf_.setText(link ? link->shown : valid);
    tf_.setFormat(base_);
    if (!link) {
        return;
    }
    const TextFormat plain{.colour = base_.colour.value_or(Colour{})};
    tf_.setFormat(plain.with(link->format), link->begin, link->end);
    if (!link->commands.empty()) {
        placePressArea(*link);
    }
}

void NimText::placePressArea(const LinkMarkup& link) {
    const auto first = tf_.characterBox(link.begin);
    const auto following = tf_.characterBox(link.end);
    if (!first || !following) {
        throw script::Failure("no character follows the link");
    }
    if (btn_ == nullptr) {
        btn_ = &addPart<NimButton>("btn", context());
    }
    btn_->becomePressArea({first->x, first->y, std::max(following->x - first->x, 0.0), following->height});
    btn_->setOnPress(link.commands);
}

void NimText::setTextSize(int size) {
    changeBase({.size = size});
}

void NimText::setAlign(std::string_view name) {
    if (name == "center") {
        changeBase({.align = Align::centre});
    } else if (name == "right") {
        changeBase({.align = Align::right});
    } else if (name == "left" || name == "justify") {
        changeBase({.align = Align::left});
    } else {
        throw script::Failure("no such alignment");
    }
}

void NimText::setColor(const Value& colour) {
    color_ = std::to_string(script::wholeOf(colour));
    changeBase({.colour = textColourOf(colour)});
}

void NimText::setTextColor(const Value& colour) {
    textColor_ = static_cast<double>(script::wholeOf(colour));
    tf_.setFormat({.colour = textColourOf(colour)});
}

void NimText::changeBase(const TextFormat& change) {
    base_ = base_.with(change);
    tf_.setFormat(base_);
}

Point NimText::boxSize() const {
    return {tf_.area().width, tf_.area().height};
}

void NimText::setBoxSize(Point size) {
    tf_.setArea({0, 0, size.x, size.y});
    tf_.setBox(tf_.area());
}

void NimText::dispose() {
    if (btn_ != nullptr) {
        btn_->dispose();
    }
    NimEf::dispose();
}

}  // namespace whisk
