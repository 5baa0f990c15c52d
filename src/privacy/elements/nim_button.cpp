/*
 * Combines a picture and a caption into one button and passes the script's text, size and colours
 * on to whichever part they concern. The layout is computed from the picture's size, so the
 * picture is set before anything is measured.
 */
#include "privacy/elements/nim_button.h"

#include "privacy/elements/nim_picture.h"
#include "privacy/elements/nim_text.h"

namespace whisk {

using script::Value;

NimButton::NimButton(const ElementContext& context)
    : NimEf(context), bg_(addPart<NimPicture>("bg", context)), txt_(addPart<NimText>("txt", context)) {
    bg_.setDefPic("BmpBtnHoney");
    const Point picture = bg_.pictureSize();
    // Nine tenths of the picture's width and 36 + 10 = 46 high; halving the difference below
    // centres it.
    const Point box{0.9 * picture.x, static_cast<double>(DFL_SIZE + adt_)};
    txt_.setText("Accept");
    txt_.setTextSize(DFL_SIZE);
    txt_.setBoxSize(box);
    txt_.setPosition((picture - box) * 0.5);
    txt_.setAlign("center");

    define("text", {.set = [this](const Value& text) { txt_.setText(script::wordsOf(text)); }});
    define("textSize", {.set = [this](const Value& size) { setTextSize(script::wholeOf(size)); }});
    define("textColor", {.set = [this](const Value& colour) { txt_.setColor(colour); }});
    define("color", {.set = [this](const Value& colour) { bg_.setColor(colour); }});
    define("adt", adt_);
}

void NimButton::setTextSize(int size) {
    const double boxHeight = static_cast<double>(size) + adt_;
    txt_.setTextSize(size);
    script::setNestedObj(txt_, "height", boxHeight);
    // For size 30 the box is 40 high; on a picture 100 high, y is 3 + (100 - 40 - 10) / 2 = 28.
    txt_.setY(script::lengthOf(3 + (bg_.pictureSize().y - boxHeight - adt_) / 2));
}

void NimButton::becomePressArea(const Rect& area) {
    txt_.setText("");
    txt_.setBoxSize({2, 2});
    bg_.setDefPic("BmpBgDark");
    // Measured after the picture is changed, since the scale is the area over this size: a picture
    // 50 wide stretched over 100 gets 2.
    const Point picture = bg_.pictureSize();
    setPosition({area.x, area.y});
    setScale({script::scaleOf(area.width / picture.x), script::scaleOf(area.height / picture.y)});
    setAlpha(0);
}

void NimButton::dispose() {
    // The parts are elements with listeners of their own, so they are disposed of too.
    txt_.dispose();
    bg_.dispose();
    NimEf::dispose();
}

}  // namespace whisk
