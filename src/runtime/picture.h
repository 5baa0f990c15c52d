// Shows one picture of the artwork, sharp at the size at which it is placed. Pictures come from the Library.
#pragma once

#include "runtime/artwork/picture_store.h"
#include "runtime/node.h"

namespace whisk {

class Picture : public Node {
public:
    /// `fitting` scales and moves the drawing inside the node, leaving the node's own scale at 1.
    Picture(PictureStore& store, std::shared_ptr<Drawing> drawing, const Transform& fitting = {})
        : store_(store), drawing_(std::move(drawing)), fitting_(fitting) {}

    /// The picture's name, such as "goods/flour".
    const std::string& art() const { return drawing_->name(); }

private:
    Rect ownBounds() const override { return fitting_.apply(drawing_->box()); }
    void paint(Canvas& canvas) const override;
    void prepare(Point rasterScale, bool urgent) const override;
    bool hides(const Canvas& canvas, const Rect& area) const override;
    Point fitted(Point rasterScale) const {
        return {rasterScale.x * fitting_.xx, rasterScale.y * fitting_.yy};
    }

    PictureStore& store_;
    std::shared_ptr<Drawing> drawing_;
    Transform fitting_;
};

}  // namespace whisk
