/*
 * Cuts, joins and rounds out rectangles, and builds, inverts and chains affine transforms. A
 * rectangle without area counts as nothing: it adds nothing to a union, and growing or mapping it
 * gives the default rectangle. All of it works on values alone, with no shared state.
 */
#include "runtime/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace whisk {

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect overlap{left, top, std::min(right(), other.right()) - left,
                       std::min(bottom(), other.bottom()) - top};
    // Rectangles apart give a negative size here and touching ones zero; both become the same
    // default rectangle.
    return overlap.empty() ? Rect{} : overlap;
}

Rect Rect::united(const Rect& other) const {
    if (empty()) {
        return other;
    }
    if (other.empty()) {
        return *this;
    }
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

// A negative margin shrinks. Past half the size the result has a negative side, which counts as
// empty: 10 wide with a margin of -6 gives -2.
Rect Rect::grown(double margin) const {
    return empty() ? Rect{} : Rect{x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

PixelRect PixelRect::covering(const Rect& rect) {
    // Keeps the edges within what an int can hold, as converting a larger double is undefined.
    constexpr Rect representable{-1e8, -1e8, 2e8, 2e8};
    const Rect bounded = rect.intersected(representable);
    const int left = static_cast<int>(std::floor(bounded.x));
    const int top = static_cast<int>(std::floor(bounded.y));
    // The far edge is rounded, not the width: from 0.5 to 2.5 takes pixels 0 to 3, three of them,
    // though the width is 2.
    return {left, top, static_cast<int>(std::ceil(bounded.right())) - left,
            static_cast<int>(std::ceil(bounded.bottom())) - top};
}

Transform Transform::of(Point position, Point scale, double degrees) {
    // Only a plain 0 comes this way. At 360 degrees the sine leaves a tiny remainder, so that
    // transform is not upright.
    if (degrees == 0) {
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    }
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const {
    if (rect.empty()) {
        return {};
    }
    // The middle maps to the middle of the box, and the absolute values add up each side's reach
    // whatever the signs: 4 by 2 turned by 90 degrees becomes 2 by 4.
    const Point middle = apply(rect.centre());
    const double width = std::abs(xx) * rect.width + std::abs(xy) * rect.height;
    const double height = std::abs(yx) * rect.width + std::abs(yy) * rect.height;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

bool Transform::invertible() const {
    const double determinant = xx * yy - xy * yx;
    // One sum tests all six numbers, since an infinity or NaN in any of them carries through to
    // it.
    return std::isfinite(determinant + dx + dy) && std::abs(determinant) > 1e-9;
}

Transform Transform::inverted() const {
    if (!invertible()) {
        return {};
    }
    const double determinant = xx * yy - xy * yx;
    Transform inverse{yy / determinant, -yx / determinant, -xy / determinant, xx / determinant, 0, 0};
    // `inverse` must still have no offset here. Scaling by 2 and moving by 10 gives 10 / 2 = 5, so
    // the way back is halving and moving by -5.
    const Point moved = inverse.apply(Point{dx, dy});
    inverse.dx = -moved.x;
    inverse.dy = -moved.y;
    return inverse;
}

Transform operator*(const Transform& outer, const Transform& inner) {
    // The inner offset passes through the whole outer transform: an inner move of 5 under a scale
    // of 2 and a move of 3 ends at 13.
    const Point origin = outer.apply(Point{inner.dx, inner.dy});
    return {outer.xx * inner.xx + outer.xy * inner.yx,
            outer.yx * inner.xx + outer.yy * inner.yx,
            outer.xx * inner.xy + outer.xy * inner.yy,
            outer.yx * inner.xy + outer.yy * inner.yy,
            origin.x,
            origin.y};
}

}  // namespace whisk
