// Draws a display tree in two passes: one finds the parts of the window that have changed, the other
// paints just those.
#pragma once

#include <vector>

#include "runtime/canvas.h"
#include "runtime/node.h"

namespace whisk {

class Renderer {
public:
    /// Answers with the rectangles that it painted; they do not overlap.
    std::vector<PixelRect> draw(Node& root, const PixelView& target);

    /// Starts on the pictures that `node` would show if it stood in `parent`, the hidden ones too.
    void prepare(const Node& node, const Node& parent) const;

    PixelRect windowRect() const { return window_; }
    bool hasDrawn() const { return hasDrawn_; }

private:
    /// What a node gets from those above it in the first pass.
    struct Inherited {
        Transform transform;
        Point rasterScale;
        double alpha = 1;
        Rect limit;            ///< nothing outside it shows
        bool changed = false;  ///< an ancestor's area is being repainted as a whole
    };
    class Layer;

    void update(Node& node, const Inherited& above);
    Rect measure(Node& node, const Inherited& above, bool changed);
    static void prepare(const Node& node, Point above);
    static Point rasterScaleOf(const Node& node, Point above);
    void damage(const Rect& area);

    void repaint(const Node& root, const PixelView& target, const Rect& area) const;
    /// Whether the first thing that `node` paints in `area` hides all of it.
    bool firstHides(const Node& node, cairo_t* cairo, const Rect& area) const;
    void paint(const Node& node, cairo_t* cairo, const Rect& limit, double alpha) const;
    void paintContents(const Node& node, cairo_t* cairo, const Rect& limit, double alpha) const;
    void paintThroughLayer(const Node& node, cairo_t* cairo, const Rect& area, double alpha) const;

    static double alphaOf(const Node& node);
    static ColourTransform coloursOf(const Node& node);
    /// An upright window is simply cut along whole pixels.
    static bool hasTurnedWindow(const Node& node) { return node.window_ && !node.drawn_.transform.upright(); }
    static bool needsLayer(const Node& node, double alpha);
    Point windowScale() const { return {window_.width / stageRect.width, window_.height / stageRect.height}; }
    double filterScale() const { return window_.height / stageRect.height; }
    double filterReach(const Node& node) const;

    PixelRect window_ = PixelRect::covering(stageRect);
    bool hasDrawn_ = false;
    std::vector<Rect> damage_;
    mutable Coverage turnedWindow_;  ///< the last one drawn, for its further strips
};

}  // namespace whisk
