#include "services/localization/text_fit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/stage.h"
#include "runtime/text/text_field.h"

namespace whisk {
namespace {

constexpr int maxTries = 100;
/// Pixels of the box that a fitted text leaves free, each way.
constexpr double slack = 5;

/// On a display squeezed to three quarters or four fifths of its width, texts count as a tenth wider.
double widthFactor(const TextField& field) {
    const Transform toStage = field.stageTransform();
    double ratio = toStage.xx / toStage.yy;
    if (const Stage* stage = field.stage()) {
        const Rect window = stage->windowRect().toRect();
        ratio *= (window.width / stageRect.width) / (window.height / stageRect.height);
    }
    const double percent = std::round(ratio * 100);
    return percent == 75 || percent == 80 ? 1.1 : 1;
}

/// Leaves the field holding `text` with as many blanks broken as its width needs, and gives the number of
/// lines, not counting breaks that the text had. None when a single word is too wide.
std::optional<int> claclLen(TextField& field, std::string text, double factor) {
    const auto fitsUpTo = [&](std::size_t end) {
        field.setText(std::string_view(text).substr(0, end));
        return std::trunc(field.textWidth() * factor) <= std::trunc(field.area().width);
    };
    int lines = 1;
    if (fitsUpTo(text.size())) {
        return lines;
    }
    for (std::size_t word = 0; word <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", word), text.size());
        if (!fitsUpTo(end)) {
            if (word > 0) {
                text[word - 1] = '\n';
            }
            if (!fitsUpTo(end)) {
                return std::nullopt;
            }
            ++lines;
        }
        word = end + 1;
    }
    return lines;
}

}  // namespace

void fitText(TextField& field, const std::string& text, int maxLine, int firstSize) {
    const double factor = widthFactor(field);
    const int lastSize = std::max(firstSize - maxTries + 1, 1);
    for (int size = std::max(firstSize, 1); size >= lastSize; --size) {
        field.setFormat({.size = size, .bold = true});
        const std::optional<int> lines = claclLen(field, text, factor);
        if (lines && *lines <= maxLine && field.textHeight() + slack <= std::trunc(field.area().height) &&
            field.textWidth() * factor + slack <= std::trunc(field.area().width)) {
            return;
        }
    }
    field.setText(text);
}

double middleOf(const TextField& field) {
    return field.y() + field.area().centre().y * field.scale().y;
}

void centreTextOn(TextField& field, double middle) {
    const double textMiddle = field.area().y + TextField::gutter + field.textHeight() / 2;
    field.setY(middle - textMiddle * field.scale().y);
}

}  // namespace whisk
