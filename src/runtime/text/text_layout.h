// A text shaped and broken into lines by Pango. Coordinates are stage pixels from the text's top left
// corner. No font is touched before the first layout is made.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "runtime/geometry.h"
#include "runtime/image.h"
#include "runtime/text/text_format.h"

using PangoLayout = struct _PangoLayout;  // NOLINT(bugprone-reserved-identifier): Pango's own name

namespace whisk {

class TextLayout {
public:
    struct Options {
        double width = 0;  ///< that the lines are aligned in
        bool wrap = false;
        std::string_view language;
    };

    /// `format` has everything set.
    TextLayout(const RichText& content, const TextFormat& format, const Options& options);

    /// The box of the lines, and the box of what is drawn.
    const Rect& extent() const { return extent_; }
    const Rect& ink() const { return ink_; }
    int lineCount() const;
    int missingGlyphs() const;
    Rect characterBox(std::size_t offset) const;

    /// Draws the lines that fall on `image`.
    void draw(Image& image, const Transform& toImage, const std::optional<Outline>& outline) const;

private:
    std::unique_ptr<PangoLayout, void (*)(void*)> layout_;
    Transform fromLayout_;  ///< from the pixels that Pango lays out in
    Rect extent_;
    Rect ink_;
};

}  // namespace whisk
