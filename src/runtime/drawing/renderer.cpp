/*
 * Repaints the parts of a window that have changed in a tree of nodes. draw first runs update,
 * which walks the marked branches, stores transform, area and layer choice in each visited node's
 * drawn_, and collects damage; then repaint paints every damaged rectangle in strips. The painting
 * methods rely on what the first pass stored, so update must come first. Both passes have to agree
 * on alpha, windows and filter reach, or areas would be cut short or left stale.
 */
#include "runtime/drawing/renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/drawing/cairo_surface.h"
#include "runtime/drawing/pixels.h"

namespace whisk {
namespace {

/// Painting goes in strips of about this size: a strip and its layers stay in the processor's cache, and the
/// layers come from the heap.
constexpr double stripPixels = 48'000;

Rect wholePixels(const Rect& rect) {
    return PixelRect::covering(rect).toRect();
}

Colour operator*(const Colour& a, const Colour& b) {
    return {a.red * b.red, a.green * b.green, a.blue * b.blue};
}

/// Rasters end on whole pixels and are put on whole pixels, so they reach a little past a node's bounds;
/// the more so when they are shown enlarged.
double overhang(const Transform& transform, Point rasterScale) {
    // A raster made at scale 1 and shown at 3 gets 6 pixels; the least is 2.
    const double enlargement = std::max(std::hypot(transform.xx, transform.yx) / rasterScale.x,
                                        std::hypot(transform.xy, transform.yy) / rasterScale.y);
    return 2 * std::max(1.0, enlargement);
}

void clipTo(cairo_t* cairo, const Rect& rect) {
    cairo_rectangle(cairo, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cairo);
}

}  // namespace

/// A clear image over a part of the window, drawn into with the window's coordinates.
class Renderer::Layer {
public:
    explicit Layer(const Rect& area)
        : image_(Image::filled(int(area.width), int(area.height))), surface_(surfaceOver(image_.view())) {
        cairo_surface_set_device_offset(surface_.get(), -area.x, -area.y);
        cairo_.reset(cairo_create(surface_.get()));
    }

    Image& image() { return image_; }
    cairo_surface_t* surface() const { return surface_.get(); }
    cairo_t* cairo() const { return cairo_.get(); }

private:
    // The order of these members matters: the surface borrows the image's pixels and the context
    // draws on the surface, so they must be destroyed in reverse.
    Image image_;
    CairoSurface surface_;
    CairoContext cairo_;
};

std::vector<PixelRect> Renderer::draw(Node& root, const PixelView& target) {
    root.change(window_, {0, 0, target.width, target.height});
    hasDrawn_ = true;
    damage_.clear();
    if (root.drawn_.changed) {
        damage(window_.toRect());
    }
    const Point scale = windowScale();
    update(root, {.transform = Transform::of({}, scale), .rasterScale = scale, .limit = window_.toRect()});

    std::vector<PixelRect> painted;
    for (const Rect& area : damage_) {
        // An area 1000 pixels wide is painted 48 rows at a time.
        const double rows = std::ceil(stripPixels / area.width);
        for (Rect strip{area.x, area.y, area.width, rows}; strip.y < area.bottom(); strip.y += rows) {
            repaint(root, target, strip.intersected(area));
        }
        painted.push_back(PixelRect::covering(area));
    }
    return painted;
}

void Renderer::update(Node& node, const Inherited& above) {
    Node::Drawn& drawn = node.drawn_;
    // An untouched branch keeps what the last pass stored. A change deep down is reached only if
    // its ancestors have changedInside set.
    if (!above.changed && !drawn.changed && !drawn.changedInside) {
        return;
    }
    drawn.transform = above.transform * node.localTransform();
    const bool layered = needsLayer(node, above.alpha * alphaOf(node));
    // A filter spreads any change inside over its surroundings, and a layer rounds colours its own way.
    const bool changed = drawn.changed || !node.filters_.empty() || layered != drawn.layered;
    drawn.layered = layered;
    const Rect before = drawn.area;
    drawn.area = measure(node, above, changed);
    // Under a changed ancestor, the damage is left to that ancestor. Otherwise a changed node
    // damages its old and its new area, while one with changes only inside lets its children
    // report theirs, during measure, and adds what was vacated.
    if (!above.changed && changed) {
        damage(before.intersected(above.limit));
        damage(drawn.area.intersected(above.limit));
    } else if (!above.changed) {
        damage(drawn.vacated.intersected(above.limit));
    }
    drawn.vacated = {};
    drawn.changed = false;
    drawn.changedInside = false;
}

Rect Renderer::measure(Node& node, const Inherited& above, bool changed) {
    Node::Drawn& drawn = node.drawn_;
    drawn.rasterScale = rasterScaleOf(node, above.rasterScale);
    // The children of a hidden node are not visited; once it shows again, its own changed flag
    // reaches them through below.changed. A mask is measured even when invisible, because
    // paintThroughLayer needs its area.
    if (!(node.visible_ || node.isMask_) || !(alphaOf(node) > 0) || !drawn.transform.invertible()) {
        return {};
    }

    // A layer is faded once as a whole, so alpha starts again at 1 inside it.
    Inherited below{.transform = drawn.transform,
                    .rasterScale = drawn.rasterScale,
                    .alpha = drawn.layered ? 1 : above.alpha * alphaOf(node),
                    .limit = above.limit,
                    .changed = above.changed || changed};
    const Rect window = node.window_ ? wholePixels(drawn.transform.apply(*node.window_)) : Rect{};
    if (node.window_) {
        below.limit = below.limit.intersected(window);
    }
    Rect area;
    if (const Rect own = node.ownBounds(); !own.empty()) {
        area = wholePixels(drawn.transform.apply(own).grown(overhang(drawn.transform, drawn.rasterScale)));
        if (area.intersects(below.limit)) {
            node.prepare(drawn.rasterScale, true);
        }
    }
    for (const auto& child : node.children_) {
        update(*child, below);
        area = area.united(child->drawn_.area);
    }
    // The reach is added after the cut, since a glow spreads beyond the window.
    return (node.window_ ? area.intersected(window) : area).grown(filterReach(node));
}

void Renderer::prepare(const Node& node, const Node& parent) const {
    Point rasterScale = windowScale();
    // Scales only multiply, axis by axis, so climbing from the parent gives the same product as
    // update's way down.
    for (const Node* above = &parent; above != nullptr; above = above->parent_) {
        rasterScale = rasterScaleOf(*above, rasterScale);
    }
    prepare(node, rasterScale);
}

void Renderer::prepare(const Node& node, Point above) {
    const Point rasterScale = rasterScaleOf(node, above);
    node.prepare(rasterScale, false);
    for (const auto& child : node.children_) {
        prepare(*child, rasterScale);
    }
}

Point Renderer::rasterScaleOf(const Node& node, Point above) {
    const Point own = node.heldRasterScale_.value_or(node.scale_);
    // The sign only mirrors: above 2 and own -0.5 give 1.
    return {above.x * std::abs(own.x), above.y * std::abs(own.y)};
}

void Renderer::damage(const Rect& area) {
    if (area.empty()) {
        return;
    }
    // Each rectangle costs a walk through the tree, so near neighbours are painted as one.
    constexpr double near = 16;
    const auto neighbour =
        std::ranges::find_if(damage_, [&](const Rect& other) { return other.grown(near).intersects(area); });
    if (neighbour == damage_.end()) {
        damage_.push_back(area);
        return;
    }
    // The union may now lie near another rectangle, so it goes through the search again, once its
    // old part is erased. This is what keeps the rectangles in damage_ from overlapping.
    const Rect both = neighbour->united(area);
    damage_.erase(neighbour);
    damage(both);
}

void Renderer::repaint(const Node& root, const PixelView& target, const Rect& area) const {
    const CairoContext cairo = contextOver(target);
    clipTo(cairo.get(), area);
    // Under an opaque picture, such as a backdrop, the white ground would only be painted over.
    if (!firstHides(root, cairo.get(), area)) {
        cairo_set_source_rgb(cairo.get(), 1, 1, 1);
        cairo_paint(cairo.get());
    }
    paint(root, cairo.get(), area, 1);
}

bool Renderer::firstHides(const Node& node, cairo_t* cairo, const Rect& area) const {
    // A false answer only costs a white fill, while a wrong true would leave old pixels in view.
    if (node.drawn_.layered || node.window_ || node.isMask_ || alphaOf(node) < 1) {
        return false;
    }
    if (!node.ownBounds().empty()) {
        // Alpha is 1 because each node on the way down has passed the test above.
        const Canvas canvas(cairo, node.drawn_.transform, node.drawn_.rasterScale, 1);
        return node.hides(canvas, area);
    }
    for (const auto& child : node.children_) {
        if (!child->isMask_ && child->drawn_.area.intersects(area)) {
            return firstHides(*child, cairo, area);
        }
    }
    return false;
}

void Renderer::paint(const Node& node, cairo_t* cairo, const Rect& limit, double alpha) const {
    const Rect area = node.drawn_.area.intersected(limit);
    if (area.empty()) {
        return;
    }
    alpha *= alphaOf(node);
    if (node.drawn_.layered) {
        paintThroughLayer(node, cairo, area, alpha);
    } else {
        paintContents(node, cairo, area, alpha);
    }
}

void Renderer::paintContents(const Node& node, cairo_t* cairo, const Rect& limit, double alpha) const {
    std::optional<SavedState> saved;
    if (node.window_) {
        saved.emplace(cairo);
        // For a turned window this cuts only along an upright rectangle; paintThroughLayer makes
        // the exact cut.
        clipTo(cairo, wholePixels(node.drawn_.transform.apply(*node.window_)));
    }
    if (!node.ownBounds().empty()) {
        Canvas canvas(cairo, node.drawn_.transform, node.drawn_.rasterScale, alpha);
        node.paint(canvas);
    }
    for (const auto& child : node.children_) {
        if (!child->isMask_) {
            paint(*child, cairo, limit, alpha);
        }
    }
}

void Renderer::paintThroughLayer(const Node& node, cairo_t* cairo, const Rect& area, double alpha) const {
    const Rect shown = node.mask_ ? area.intersected(node.mask_->drawn_.area) : area;
    if (shown.empty()) {
        return;
    }
    // Pixels just outside what is shown still feed the blur, so 100 rows with a reach of 23 need a
    // layer of 146. Its outer edges lack their surroundings, but the clip to shown hides them.
    const Rect needed = shown.grown(filterReach(node));
    Layer layer(needed);
    paintContents(node, layer.cairo(), needed, 1);
    // The window is cut before colours and filters, so a glow follows the cut edge and keeps its
    // own colour.
    if (hasTurnedWindow(node)) {
        Layer inWindow(needed);
        cairo_set_source_surface(inWindow.cairo(), layer.surface(), 0, 0);
        turnedWindow_.paintThrough(inWindow.cairo(), {.rect = *node.window_}, node.drawn_.transform);
        layer = std::move(inWindow);
    }
    if (const ColourTransform colours = coloursOf(node); colours != ColourTransform{}) {
        recolour(layer.image(), colours);
    }
    for (const Filter& filter : node.filters_) {
        applyFilter(layer.image(), filter, filterScale());
    }

    const SavedState saved(cairo);
    clipTo(cairo, shown);
    // Erasing removes what the target already holds. needsLayer gives the parent a layer for this,
    // so nothing behind the parent is lost.
    cairo_set_operator(cairo, node.erasing_ ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cairo, layer.surface(), 0, 0);
    if (node.mask_) {
        const Layer mask(shown);
        paint(*node.mask_, mask.cairo(), shown, 1);
        // cairo_mask_surface takes no alpha, so the mask is thinned beforehand: at alpha 0.25,
        // DEST_OUT removes 0.75 of it.
        cairo_set_operator(mask.cairo(), CAIRO_OPERATOR_DEST_OUT);
        cairo_paint_with_alpha(mask.cairo(), 1 - alpha);
        cairo_mask_surface(cairo, mask.surface(), 0, 0);
    } else {
        cairo_paint_with_alpha(cairo, alpha);
    }
}

double Renderer::alphaOf(const Node& node) {
    return std::min(1.0, node.alpha_ * node.timelinePose_.alpha * node.transitionPose_.alpha);
}

ColourTransform Renderer::coloursOf(const Node& node) {
    // Flash 0 changes nothing and so forces no layer; at 0.5, without other changes, a channel of
    // 0.2 shows as 0.6; at 1 all is white.
    const double flash = node.transitionPose_.flash;
    return {.multiplier = mix(node.colourTransform_.multiplier * node.timelinePose_.tint, {}, flash),
            .offset = mix(node.colourTransform_.offset, white, flash)};
}

bool Renderer::needsLayer(const Node& node, double alpha) {
    // Parts that overlap must not shine through each other when the whole fades.
    const std::size_t parts = node.children_.size() + (node.ownBounds().empty() ? 0 : 1);
    // Two parts at 0.5 would together cover 0.75 where they overlap; a lone part takes the fade
    // itself.
    return (alpha < 1 && parts > 1) || node.mask_ || hasTurnedWindow(node) || node.erasing_ ||
           !node.filters_.empty() || coloursOf(node) != ColourTransform{} ||
           std::ranges::any_of(node.children_, [](const auto& child) { return child->erasing_; });
}

double Renderer::filterReach(const Node& node) const {
    double reach = 0;
    for (const Filter& filter : node.filters_) {
        // Each filter works on the result of the one before, so their reaches add up.
        reach += reachOf(filter, filterScale());
    }
    return reach;
}

}  // namespace whisk
