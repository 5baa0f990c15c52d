/*
 * Paints rectangles, ellipses and images through the canvas. The shapes hand it a cached coverage
 * along with their geometry, while a bitmap keeps a copy of its image scaled to the pixels it
 * covers.
 */
#include "runtime/shapes.h"

#include <algorithm>
#include <cmath>

#include "runtime/canvas.h"
#include "runtime/drawing/pixels.h"

namespace whisk {

Rectangle::Rectangle(const Rect& rect, const Colour& colour, double cornerRadius)
    : rect_(rect), colour_(colour), cornerRadius_(cornerRadius) {}

void Rectangle::paint(Canvas& canvas) const {
    // Corners can't exceed half the shorter side: a box of 100 by 20 with a radius of 30 gets 10.
    const double radius = std::min({cornerRadius_, rect_.width / 2, rect_.height / 2});
    canvas.fill({rect_, {radius, radius}}, colour_, coverage_);
}

Ellipse::Ellipse(const Rect& box, const Colour& colour) : box_(box), colour_(colour) {}

void Ellipse::paint(Canvas& canvas) const {
    canvas.fill({box_, {box_.width / 2, box_.height / 2}}, colour_, coverage_);
}

Bitmap::Bitmap(std::shared_ptr<const Image> image) : image_(std::move(image)) {}

void Bitmap::setImage(const std::shared_ptr<const Image>& image) {
    // `paint` compares only sizes, so without this a new image shown at the same size would appear
    // with the old one's pixels.
    sharp_ = {};
    change(image_, image);
}

Rect Bitmap::ownBounds() const {
    return image_ ? PixelRect{0, 0, image_->width, image_->height}.toRect() : Rect{};
}

void Bitmap::paint(Canvas& canvas) const {
    const auto side = [](double length) {
        // At least one pixel, however small the scale: a length of 0.3 would otherwise round to an
        // empty image.
        return static_cast<int>(std::lround(std::clamp(length, 1.0, 4096.0)));
    };
    const int width = side(image_->width * canvas.rasterScale().x);
    const int height = side(image_->height * canvas.rasterScale().y);
    if (width == image_->width && height == image_->height) {
        canvas.drawImage(*image_, ownBounds());
        return;
    }
    if (width != sharp_.width || height != sharp_.height) {
        sharp_ = resized(*image_, width, height);
    }
    canvas.drawImage(sharp_, ownBounds());
}

}  // namespace whisk
