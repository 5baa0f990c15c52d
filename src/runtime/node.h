// One thing in the display tree: where it stands, how it shows, what it holds, and whether it takes the
// pointer. A plain Node draws nothing itself and serves as a group.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/colour.h"
#include "runtime/event.h"
#include "runtime/geometry.h"

namespace whisk {

class Canvas;
class Stage;

/// A passing change on top of where code or artwork placed a node.
struct Pose {
    Point offset;
    Point scale{1, 1};
    double rotation = 0;  ///< degrees, clockwise
    double alpha = 1;
    Colour tint = white;  ///< multiplies
    double flash = 0;     ///< 1 bleaches everything white

    friend bool operator==(const Pose&, const Pose&) = default;
};

/// A glow around a node's outline or, with an offset, its shadow.
struct Filter {
    Colour colour;
    double alpha = 1;
    Point blur{4, 4};  ///< width and height of the blur's box, in stage pixels
    Point offset;
    double strength = 1;
    int quality = 1;        ///< passes of the blur
    bool inner = false;     ///< inside the outline, not around it
    bool knockout = false;  ///< the node itself is left out

    friend bool operator==(const Filter&, const Filter&) = default;
};

/// Nodes live in shared pointers: make them with `add` or `std::make_shared`. A parent owns its children.
class Node : public EventDispatcher, public std::enable_shared_from_this<Node> {
public:
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The tree. Later children lie above earlier ones.

    Node* parent() const { return parent_; }
    /// None while the node is not on the stage.
    Stage* stage() const { return stage_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

    /// Makes a child on top of the others.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        auto node = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(node);
        return *node;
    }
    /// Both take the node from the parent that it had.
    void addChild(std::shared_ptr<Node> node) { addChildAt(std::move(node), children_.size()); }
    void addChildAt(std::shared_ptr<Node> node, std::size_t index);
    void removeFromParent();
    void removeChildren();
    void bringToFront();
    /// True for this node itself too.
    bool contains(const Node& other) const;

    /// The child of that instance name, looking through nameless groups; "bucket.item1" goes down a path.
    Node* find(std::string_view path) const;
    /// Like `find`, but a child that is missing or of another kind is an ArtworkError.
    template <class T = Node>
    T& child(std::string_view path) const {
        auto* found = dynamic_cast<T*>(find(path));
        if (found == nullptr) {
            failToFind(path);
        }
        return *found;
    }

    // Placement, in the parent's coordinates.

    Point position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point scale() const { return scale_; }
    double rotation() const { return rotation_; }
    void setPosition(Point position) { change(position_, position); }
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    void setScale(Point scale) { change(scale_, scale); }
    void setScale(double scale) { setScale({scale, scale}); }
    void setRotation(double degrees) { change(rotation_, degrees); }
    /// The size of the bounding box in the parent; setting it scales the node.
    double width() const { return localTransform().apply(bounds()).width; }
    double height() const { return localTransform().apply(bounds()).height; }
    void setWidth(double width);
    void setHeight(double height);

    // Looks.

    bool visible() const { return visible_; }
    /// On the stage, and hidden neither itself nor by anything above it.
    bool showing() const;
    double alpha() const { return alpha_; }
    const ColourTransform& colourTransform() const { return colourTransform_; }
    void setVisible(bool visible) { change(visible_, visible); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setAlpha(double alpha) { change(alpha_, alpha); }
    void setColourTransform(const ColourTransform& transform) { change(colourTransform_, transform); }
    void setFilters(const std::vector<Filter>& filters) { change(filters_, filters); }
    /// This node shows only where `mask`, a node anywhere on the stage, would draw. None lifts the mask.
    void setMask(Node* mask);
    /// Only this part of the node's own coordinates shows and takes the pointer.
    void setWindow(const std::optional<Rect>& window) { change(window_, window); }
    const std::optional<Rect>& window() const { return window_; }
    /// An erasing node cuts its shape out of the siblings below it.
    void setErasing(bool erasing) { change(erasing_, erasing); }

    // The pointer.

    /// Marks what may be pressed now; a mouse shows a hand over it.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }
    /// Off, the pointer passes through this node and all inside it.
    bool pointerEnabled() const { return pointerEnabled_; }
    void setPointerEnabled(bool enabled) { pointerEnabled_ = enabled; }
    /// Off, the node takes the pointer as one whole and is itself the target.
    void setPointerChildren(bool enabled) { pointerChildren_ = enabled; }
    /// Button mode on, and one whole.
    void makeButton();
    /// Scenery is never a target itself: a pointer on it is on its parent.
    void setScenery(bool scenery) { scenery_ = scenery; }
    /// Stands in for the node's contents in `bounds` and under the pointer.
    void setBox(const std::optional<Rect>& box) { box_ = box; }

    // Geometry.

    Transform localTransform() const;
    Transform stageTransform() const;
    Point toStage(Point local = {}) const { return stageTransform().apply(local); }
    Point fromStage(Point onStage) const { return stageTransform().inverted().apply(onStage); }
    /// The box around the node and its visible children, in its own coordinates.
    Rect bounds() const;
    Rect stageBounds() const { return stageTransform().apply(bounds()); }
    /// Whether the two bounding boxes overlap on the stage, shown or not.
    bool touches(const Node& other) const { return stageBounds().intersects(other.stageBounds()); }
    /// The target of a pointer at `point` of the parent's coordinates, as if `ignored` were not there.
    Node* targetAt(Point point, const Node* ignored = nullptr);

    // For timelines, transitions and tweens.

    const Pose& transitionPose() const { return transitionPose_; }
    void setTransitionPose(const Pose& pose) { change(transitionPose_, pose); }
    void setTimelinePose(const Pose& pose) { change(timelinePose_, pose); }
    /// Pictures inside are rasterised for this scale while the real one is on its way somewhere.
    void holdRasterScale(const std::optional<Point>& scale) { change(heldRasterScale_, scale); }

protected:
    /// What the node itself covers, children aside.
    virtual Rect ownBounds() const { return {}; }
    /// Draws the node itself, inside `ownBounds`.
    virtual void paint(Canvas& /*canvas*/) const {}
    /// A warning that `paint` is coming, in this frame if urgent, so that slow work can start elsewhere.
    virtual void prepare(Point /*rasterScale*/, bool /*urgent*/) const {}
    /// Whether `paint` would leave no pixel of `area`, in window pixels, showing what was there before.
    virtual bool hides(const Canvas& /*canvas*/, const Rect& /*area*/) const { return false; }
    /// Says that `paint` or `ownBounds` would now give something else.
    void invalidate();

    template <class T>
    void change(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            invalidate();
        }
    }

private:
    friend class Renderer;
    friend class Stage;

    [[noreturn]] void failToFind(std::string_view path) const;
    Node* findChild(std::string_view name) const;
    void detach();
    void moveToStage(Stage* stage);
    void collectTree(std::vector<std::shared_ptr<Node>>& nodes);

    std::string name_;
    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;

    Point position_;
    Point scale_{1, 1};
    double rotation_ = 0;
    double alpha_ = 1;
    Pose timelinePose_;
    Pose transitionPose_;
    ColourTransform colourTransform_;
    std::vector<Filter> filters_;
    std::shared_ptr<Node> mask_;
    std::optional<Rect> window_;
    std::optional<Rect> box_;
    std::optional<Point> heldRasterScale_;
    bool visible_ = true;
    bool isMask_ = false;
    bool erasing_ = false;
    bool buttonMode_ = false;
    bool pointerEnabled_ = true;
    bool pointerChildren_ = true;
    bool scenery_ = false;

    /// What the renderer remembers of the last drawn frame, in window pixels.
    struct Drawn {
        Transform transform;
        Point rasterScale;
        Rect area;             ///< covered by the node and all inside it
        Rect vacated;          ///< covered by children that have left since
        bool layered = false;  ///< drawn into an image of its own first
        bool changed = true;
        bool changedInside = true;
    } drawn_;
};

}  // namespace whisk
