// The leaves of the display tree that need no artwork file: plain shapes and bitmaps.
#pragma once

#include <memory>

#include "runtime/drawing/coverage.h"
#include "runtime/image.h"
#include "runtime/node.h"

namespace whisk {

/// A filled rectangle, its corners rounded or not.
class Rectangle : public Node {
public:
    Rectangle(const Rect& rect, const Colour& colour, double cornerRadius = 0);

    void setColour(const Colour& colour) { change(colour_, colour); }

private:
    Rect ownBounds() const override { return rect_; }
    void paint(Canvas& canvas) const override;

    Rect rect_;
    Colour colour_;
    double cornerRadius_;
    mutable Coverage coverage_;
};

class Ellipse : public Node {
public:
    Ellipse(const Rect& box, const Colour& colour);

private:
    Rect ownBounds() const override { return box_; }
    void paint(Canvas& canvas) const override;

    Rect box_;
    Colour colour_;
    mutable Coverage coverage_;
};

/// Shows an image, one pixel to a unit, with its top left corner on the origin.
class Bitmap : public Node {
public:
    explicit Bitmap(std::shared_ptr<const Image> image = nullptr);

    const std::shared_ptr<const Image>& image() const { return image_; }
    void setImage(const std::shared_ptr<const Image>& image);

private:
    Rect ownBounds() const override;
    void paint(Canvas& canvas) const override;

    std::shared_ptr<const Image> image_;
    mutable Image sharp_;  ///< the image at the size at which it was last shown
};

}  // namespace whisk
