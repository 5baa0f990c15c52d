/*
 * Shows formatted text inside an area, by way of two caches: a `TextLayout` made when first asked
 * for, and tiles of drawn pixels made while painting. Setters go through `changeLayout` or
 * `dropLayout`, which discard both caches and invalidate the node. Measuring and painting then
 * build the layout again from the content, format and options. Empty text is answered without a
 * layout.
 */
#include "runtime/text/text_field.h"

#include <algorithm>
#include <cmath>

#include "runtime/canvas.h"
#include "runtime/text/html.h"
#include "runtime/text/text_layout.h"
#include "runtime/text/unicode.h"

namespace whisk {
namespace {

/// In pixels. Large enough that a caption is one tile, and so has no seam while it is being scaled.
constexpr int tileWidth = 4096;
constexpr int tileHeight = 512;

/// How far accents and stacked marks may stand out of the box, as a share of the font size.
constexpr double overhang = 0.25;

// Size is among the fields filled in here, and other methods dereference `format_.size` without a
// check.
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
    // Setting an equal value keeps the layout and tiles, so a caller may repeat a setter without
    // the cost of a new layout.
    if (!(field == value)) {
        field = value;
        dropLayout();
    }
}

void TextField::dropLayout() {
    layout_.reset();
    tiles_.clear();
    invalidate();
}

void TextField::setArea(const Rect& area) {
    changeLayout(area_, area);
}

void TextField::setText(std::string_view text) {
    changeLayout(content_, RichText{.text = validUtf8(text)});
}

void TextField::setHtmlText(std::string_view html, const TextFormat& linkFormat) {
    // Heading sizes are worked out from the field's size at this moment, so the format should be
    // set before the text.
    changeLayout(content_, parseHtml(validUtf8(html), *format_.size, linkFormat));
}

void TextField::setFormat(const TextFormat& format) {
    changeLayout(format_, format_.with(format));
    for (TextRange& range : content_.ranges) {
        // A format for the whole field must also show where a range had its own say, so what it
        // sets is taken out of the ranges.
        changeLayout(range.format, range.format.without(format));
    }
}

void TextField::setFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    // Both ends move to the start of a character, so that no range splits one. A range that is
    // then empty or reversed is ignored.
    begin = characterStart(text(), begin);
    end = characterStart(text(), end);
    if (begin < end) {
        // Added last, so it wins over earlier ranges that it overlaps.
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

const TextLayout& TextField::layout() const {
    if (!layout_) {
        // The lines get the area's width less a gutter on both sides.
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
    // At size 24 this lets marks show 6 units above and below the area.
    const double marks = *format_.size * overhang;
    const Rect shown{area_.x, area_.y - marks, area_.width, area_.height + 2 * marks};
    // The ink is clipped to the area first and the outline's width added afterwards, so the rim
    // around letters at the edge isn't cut off.
    const Rect letters = Transform::of(textOrigin()).apply(layout().ink()).grown(1).intersected(shown);
    return letters.empty() ? Rect{} : letters.grown(rim);
}

void TextField::paint(Canvas& canvas) const {
    const Point scale = canvas.rasterScale();
    const Transform toPixels = Transform::of({}, scale);
    // Rounded out to whole pixels, so that tiles have whole sizes and lie on pixel boundaries.
    const Rect whole = PixelRect::covering(toPixels.apply(ownBounds())).toRect();
    const Rect inSight = toPixels.apply(canvas.visibleArea()).intersected(whole);
    if (inSight.empty()) {
        return;
    }
    // Neighbours stay, since a frame may be painted in several pieces and scrolling may turn round.
    const Rect near = inSight.grown(2 * tileHeight);
    // Tiles drawn at another scale are useless now, and those more than 1024 pixels from the
    // visible part are dropped to bound the memory that long texts take.
    std::erase_if(tiles_,
                  [&](const Tile& tile) { return tile.scale != scale || !tile.place.intersects(near); });

    // The grid starts at the corner of the whole text, not of the visible part, so scrolling finds
    // the same tiles again. With 1300 pixels hidden above, the first row starts at floor(1300 /
    // 512) * 512 = 1024.
    const double left = whole.x + std::floor((inSight.x - whole.x) / tileWidth) * tileWidth;
    const double top = whole.y + std::floor((inSight.y - whole.y) / tileHeight) * tileHeight;
    for (double y = top; y < inSight.bottom(); y += tileHeight) {
        for (double x = left; x < inSight.right(); x += tileWidth) {
            // Tiles at the right and bottom edges are cut to the text's bounds.
            const Rect place = Rect{x, y, tileWidth, tileHeight}.intersected(whole);
            canvas.drawImage(tileAt(place, scale), toPixels.inverted().apply(place));
        }
    }
}

const Image& TextField::tileAt(const Rect& place, Point scale) const {
    // The place alone identifies a tile, since `paint` has just removed those of other scales.
    if (const auto kept = std::ranges::find(tiles_, place, &Tile::place); kept != tiles_.end()) {
        return kept->image;
    }
    Image image = Image::filled(int(place.width), int(place.height));
    // Read from right to left: from the layout to the field's units, then to pixels, then shifted
    // so that the tile's corner is at zero.
    layout().draw(image, Transform::of({-place.x, -place.y}, scale) * Transform::of(textOrigin()), outline_);
    tiles_.push_back({.place = place, .scale = scale, .image = std::move(image)});
    // The reference holds until `tiles_` next changes; `paint` draws the image before it asks for
    // another.
    return tiles_.back().image;
}

}  // namespace whisk
