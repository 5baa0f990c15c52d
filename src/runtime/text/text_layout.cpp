#include "runtime/text/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/drawing/cairo_surface.h"

namespace whisk {
namespace {

template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

/// Every text is laid out at this size and scaled to its own. Pango searches the installed fonts once for
/// each size that it meets, and fitting a caption tries dozens.
constexpr double layoutSize = 48;

/// Line pitch as a share of the size. It is the same for all scripts, though some faces ask for nearly
/// twice as much, so that a box holds equally large letters in every language.
constexpr double linePitch = 1.25;

/// Sizes beyond these are shown as these.
constexpr double smallestSize = 1;
constexpr double largestSize = 1000;

double usableSize(double size) {
    return size >= smallestSize ? std::min(size, largestSize) : smallestSize;
}

int toUnits(double pixels) {
    constexpr double limit = 1e6;  // Pango counts 1024ths of a pixel in an int
    return pango_units_from_double(std::clamp(pixels, -limit, limit));
}

Rect toRect(const PangoRectangle& rect) {
    // Right-to-left characters come with a negative width.
    return {pango_units_to_double(std::min(rect.x, rect.x + rect.width)), pango_units_to_double(rect.y),
            pango_units_to_double(std::abs(rect.width)), pango_units_to_double(rect.height)};
}

/// Naming every fallback keeps the system from offering a serif face.
std::string families(const std::string& preferred, std::string_view language) {
    std::string list = preferred.empty() || preferred.starts_with('_') ? "" : preferred + ",";
    list += "Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Thai,Noto Sans CJK ";
    if (language.starts_with("ja")) {
        return list + "JP";
    }
    return list + (language.starts_with("ko") ? "KR" : "SC");
}

PangoLayout* makeLayout(std::string_view language) {
    const Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    // Without hinting, a text measures the same at every scale.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    const std::string tag(language.empty() ? "en" : language);
    pango_context_set_language(context.get(), pango_language_from_string(tag.c_str()));
    return pango_layout_new(context.get());
}

void addAttributes(PangoAttrList* list, const TextRange& range, double scale, std::string_view language) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = guint(range.begin);
        attribute->end_index = guint(range.end);
        pango_attr_list_change(list, attribute);
    };
    const auto channel = [](double share) { return guint16(std::lround(share * 65535)); };

    const TextFormat& format = range.format;
    if (format.size) {
        const double size = std::min(usableSize(*format.size) / scale, largestSize);
        add(pango_attr_size_new_absolute(toUnits(size)));
        add(pango_attr_line_height_new_absolute(toUnits(size * linePitch)));
    }
    if (const auto& colour = format.colour) {
        add(pango_attr_foreground_new(channel(colour->red), channel(colour->green), channel(colour->blue)));
    }
    if (format.bold) {
        add(pango_attr_weight_new(*format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM));
    }
    if (format.italic) {
        add(pango_attr_style_new(*format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL));
    }
    if (format.underline) {
        add(pango_attr_underline_new(*format.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE));
    }
    if (format.font) {
        add(pango_attr_family_new(families(*format.font, language).c_str()));
    }
}

PangoAlignment toPango(Align align) {
    if (align == Align::centre) {
        return PANGO_ALIGN_CENTER;
    }
    return align == Align::left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

/// How much of the spare width lies left of the text.
double leftShare(Align align) {
    if (align == Align::centre) {
        return 0.5;
    }
    return align == Align::left ? 0 : 1;
}

/// Calls `use` at the start of each line that comes near the clip.
void forLinesInClip(cairo_t* cairo, PangoLayout* layout, void (*use)(cairo_t*, PangoLayoutLine*)) {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    cairo_clip_extents(cairo, &left, &top, &right, &bottom);

    const Owned<PangoLayoutIter, pango_layout_iter_free> lines(pango_layout_get_iter(layout));
    do {
        PangoRectangle extent;
        pango_layout_iter_get_line_extents(lines.get(), nullptr, &extent);
        const Rect line = toRect(extent);
        if (line.bottom() + line.height > top && line.y - line.height < bottom) {
            cairo_move_to(cairo, line.x, pango_units_to_double(pango_layout_iter_get_baseline(lines.get())));
            use(cairo, pango_layout_iter_get_line_readonly(lines.get()));
        }
    } while (pango_layout_iter_next_line(lines.get()) != FALSE);
}

}  // namespace

TextLayout::TextLayout(const RichText& content, const TextFormat& format, const Options& options)
    : layout_(makeLayout(options.language), g_object_unref) {
    const double scale = usableSize(*format.size) / layoutSize;
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    addAttributes(attributes.get(), {.end = PANGO_ATTR_INDEX_TO_TEXT_END, .format = format}, scale,
                  options.language);
    for (const TextRange& range : content.ranges) {
        addAttributes(attributes.get(), range, scale, options.language);
    }

    PangoLayout* layout = layout_.get();
    pango_layout_set_text(layout, content.text.data(), int(content.text.size()));
    pango_layout_set_attributes(layout, attributes.get());
    pango_layout_set_alignment(layout, toPango(*format.align));
    if (options.wrap) {
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_width(layout, toUnits(std::max(options.width, 1.0) / scale));
    }

    PangoRectangle ink;
    PangoRectangle extent;
    pango_layout_get_extents(layout, &ink, &extent);
    // Without a width, Pango aligns the lines only with each other.
    const double spare = options.wrap ? 0 : std::max(options.width - toRect(extent).width * scale, 0.0);
    fromLayout_ = Transform::of({spare * leftShare(*format.align), 0}, {scale, scale});
    extent_ = fromLayout_.apply(toRect(extent));
    ink_ = fromLayout_.apply(toRect(ink));
}

int TextLayout::lineCount() const {
    return pango_layout_get_line_count(layout_.get());
}

int TextLayout::missingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout_.get());
}

Rect TextLayout::characterBox(std::size_t offset) const {
    PangoRectangle box;
    pango_layout_index_to_pos(layout_.get(), int(offset), &box);
    return fromLayout_.apply(toRect(box));
}

void TextLayout::draw(Image& image, const Transform& toImage, const std::optional<Outline>& outline) const {
    const CairoContext context = contextOver(image.view());
    cairo_t* cairo = context.get();
    const cairo_matrix_t matrix = toCairo(toImage * fromLayout_);
    cairo_set_matrix(cairo, &matrix);

    if (outline) {
        forLinesInClip(cairo, layout_.get(), pango_cairo_layout_line_path);
        cairo_set_source_rgb(cairo, outline->colour.red, outline->colour.green, outline->colour.blue);
        cairo_set_line_width(cairo, 2 * outline->width / fromLayout_.xx);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    forLinesInClip(cairo, layout_.get(), pango_cairo_show_layout_line);
}

}  // namespace whisk
