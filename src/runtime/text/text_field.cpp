#include "runtime/text/text_field.h"

#include <algorithm>
#include <cmath>

#include "runtime/canvas.h"
#include "runtime/text/html.h"
#include "runtime/text/text_layout.h"
#include "runtime/text/unicode.h"

namespace whisk {
namespace {

/// In pixels. High enough that a caption is one image, and so has no seam while it is being scaled.
constexpr int bandHeight = 512;

/// How far accents and stacked marks may stand out of the box, as a share of the font size.
constexpr double overhang = 0.25;

TextFormat defaultFormat() {
    return {.size = 24,
            .colour = Colour{},
            .align = Align::left,
            .bold = true,
            .italic = false,
            .underline = false,
            .font = ""};
}

}  // namespace

TextField::TextField(const Rect& area, const TextFormat& format)
    : area_(area), format_(defaultFormat().with(format)) {}

TextField::~TextField() = default;

template <class T>
void TextField::changeLayout(T& field, const T& value) {
    if (!(field == value)) {
        field = value;
        dropLayout();
    }
}

void TextField::dropLayout() {
    layout_.reset();
    bands_.clear();
    invalidate();
}

void TextField::setArea(const Rect& area) {
    changeLayout(area_, area);
}

void TextField::setText(std::string_view text) {
    changeLayout(content_, RichText{.text = validUtf8(text)});
}

void TextField::setHtmlText(std::string_view html, const TextFormat& linkFormat) {
    changeLayout(content_, parseHtml(validUtf8(html), *format_.size, linkFormat));
}

void TextField::setFormat(const TextFormat& format) {
    changeLayout(format_, format_.with(format));
    for (TextRange& range : content_.ranges) {
        changeLayout(range.format, range.format.without(format));
    }
}

void TextField::setFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    begin = characterStart(text(), begin);
    end = characterStart(text(), end);
    if (begin < end) {
        content_.ranges.push_back({.begin = begin, .end = end, .format = format});
        dropLayout();
    }
}

void TextField::setWordWrap(bool wrap) {
    changeLayout(wordWrap_, wrap);
}

void TextField::setLanguage(std::string_view tag) {
    changeLayout(language_, std::string(tag));
}

void TextField::setOutline(const std::optional<Outline>& outline) {
    changeLayout(outline_, outline);
}

double TextField::textWidth() const {
    return text().empty() ? 0 : layout().extent().width;
}

double TextField::textHeight() const {
    return text().empty() ? 0 : layout().extent().height;
}

int TextField::lineCount() const {
    return text().empty() ? 0 : layout().lineCount();
}

int TextField::missingGlyphs() const {
    return text().empty() ? 0 : layout().missingGlyphs();
}

std::optional<Rect> TextField::characterBox(std::size_t offset) const {
    if (offset >= text().size()) {
        return std::nullopt;
    }
    return Transform::of(textOrigin()).apply(layout().characterBox(characterStart(text(), offset)));
}

std::optional<std::string> TextField::linkAt(Point point) const {
    if (content_.ranges.empty() || !area_.contains(point)) {
        return std::nullopt;
    }
    const std::optional<std::size_t> offset = layout().offsetAt(point - textOrigin());
    for (const TextRange& range : content_.ranges) {
        if (offset && !range.link.empty() && range.begin <= *offset && *offset < range.end) {
            return range.link;
        }
    }
    return std::nullopt;
}

const TextLayout& TextField::layout() const {
    if (!layout_) {
        layout_ = std::make_unique<TextLayout>(
            content_, format_,
            TextLayout::Options{.width = area_.width - 2 * gutter, .wrap = wordWrap_, .language = language_});
    }
    return *layout_;
}

Rect TextField::ownBounds() const {
    if (text().empty()) {
        return {};
    }
    const double rim = outline_ ? outline_->width : 0;
    const double marks = *format_.size * overhang;
    const Rect shown{area_.x, area_.y - marks, area_.width, area_.height + 2 * marks};
    const Rect letters = Transform::of(textOrigin()).apply(layout().ink()).grown(1).intersected(shown);
    return letters.empty() ? Rect{} : letters.grown(rim);
}

void TextField::paint(Canvas& canvas) const {
    const Point scale = canvas.rasterScale();
    const Transform toPixels = Transform::of({}, scale);
    const Rect whole = toPixels.apply(ownBounds());
    const Rect inSight = whole;
    if (inSight.empty()) {
        return;
    }
    if (bandScale_ != scale) {
        bandScale_ = scale;
        bands_.clear();
    }

    const PixelRect pixels = PixelRect::covering(whole);
    const int first = int(inSight.y - pixels.y) / bandHeight;
    const int last = (int(std::ceil(inSight.bottom())) - 1 - pixels.y) / bandHeight;
    // Neighbours stay, since a frame may be painted in several pieces and scrolling may turn round.
    std::erase_if(bands_, [&](const auto& band) { return band.first < first - 2 || band.first > last + 2; });

    for (int number = first; number <= last; ++number) {
        const int top = number * bandHeight;
        const PixelRect band{pixels.x, pixels.y + top, pixels.width,
                             std::min(bandHeight, pixels.height - top)};
        Image& image = bands_[number];
        if (image.pixels.empty()) {
            image = Image::filled(band.width, band.height);
            const Transform toBand = Transform::of({-double(band.x), -double(band.y)}, scale);
            layout().draw(image, toBand * Transform::of(textOrigin()), outline_);
        }
        canvas.drawImage(image, toPixels.inverted().apply(band.toRect()));
    }
}

}  // namespace whisk
