// A box of text in the display tree. The text hangs from the top of the box and is cut off at its edges.
// Places in the text are byte offsets into its UTF-8, as std::string counts them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/image.h"
#include "runtime/node.h"
#include "runtime/text/text_format.h"

namespace whisk {

class TextLayout;

/// As a node, it is only as large as its letters; `area` is its box.
class TextField : public Node {
public:
    /// The free rim between the box and the text.
    static constexpr double gutter = 2;

    /// What `format` leaves open is: size 24, black, bold, from the left.
    explicit TextField(const Rect& area, const TextFormat& format = {});
    ~TextField() override;

    const Rect& area() const { return area_; }
    void setArea(const Rect& area);

    const std::string& text() const { return content_.text; }
    /// All of it in the field's format. Bytes that are not UTF-8 become replacement marks.
    void setText(std::string_view text);
    /// Shows paragraphs, headings, lists, line breaks, bold, italics, underlines, <font> and links.
    void setHtmlText(std::string_view html, const TextFormat& linkFormat = {.underline = true});

    /// The format of the whole field, with everything set.
    const TextFormat& format() const { return format_; }
    /// For the whole text, stretches with formats of their own included, and for later texts.
    void setFormat(const TextFormat& format);
    /// For one stretch of the present text.
    void setFormat(const TextFormat& format, std::size_t begin, std::size_t end);

    /// Off at first: only line feeds then start a line.
    void setWordWrap(bool wrap);
    /// A tag such as "ja"; it picks the shapes of the characters that Chinese, Japanese and Korean share.
    void setLanguage(std::string_view tag);
    void setOutline(const std::optional<Outline>& outline);

    /// The width of the widest line and the height of all lines, whether the box has room for them or not.
    double textWidth() const;
    double textHeight() const;
    int lineCount() const;
    /// The box of the character that starts at `offset`, in the field's coordinates; none past the end.
    std::optional<Rect> characterBox(std::size_t offset) const;
    /// How many characters no installed font can show.
    int missingGlyphs() const;

private:
    /// A piece of the rasterised text. A long text keeps only those near what is in sight.
    struct Tile {
        Rect place;  ///< in whole pixels
        Point scale;
        Image image;
    };

    Rect ownBounds() const override;
    void paint(Canvas& canvas) const override;

    template <class T>
    void changeLayout(T& field, const T& value);
    void dropLayout();
    const TextLayout& layout() const;
    const Image& tileAt(const Rect& place, Point scale) const;
    Point textOrigin() const { return {area_.x + gutter, area_.y + gutter}; }

    Rect area_;
    RichText content_;
    TextFormat format_;
    std::optional<Outline> outline_;
    std::string language_;
    bool wordWrap_ = false;

    mutable std::unique_ptr<TextLayout> layout_;
    mutable std::vector<Tile> tiles_;
};

}  // namespace whisk
