// Points, rectangles and affine transforms. Lengths are stage pixels unless said otherwise; y grows downward.
#pragma once

namespace whisk {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
};

double distance(Point a, Point b);

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rect& other) const { return !intersected(other).empty(); }

    Rect intersected(const Rect& other) const;
    /// An empty rectangle adds nothing, wherever it lies.
    Rect united(const Rect& other) const;
    Rect grown(double margin) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A rectangle of whole pixels in a window or an image.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The smallest one that covers `rect`.
    static PixelRect covering(const Rect& rect);
    Rect toRect() const { return {double(x), double(y), double(width), double(height)}; }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// Maps (x, y) to (xx x + xy y + dx, yx x + yy y + dy).
struct Transform {
    double xx = 1;
    double yx = 0;
    double xy = 0;
    double yy = 1;
    double dx = 0;
    double dy = 0;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Point position, Point scale = {1, 1}, double degrees = 0);

    Point apply(Point p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }
    /// The bounding box of the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// Neither turns nor shears.
    bool upright() const { return xy == 0 && yx == 0; }
    bool invertible() const;
    /// A transform that flattens everything has no inverse; it gives the identity.
    Transform inverted() const;

    /// `outer * inner` applies `inner` first.
    friend Transform operator*(const Transform& outer, const Transform& inner);
    friend bool operator==(const Transform&, const Transform&) = default;
};

inline constexpr Rect stageRect{0, 0, 1280, 768};

}  // namespace whisk
