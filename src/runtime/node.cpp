/*
 * Keeps the display tree consistent as nodes move, and answers questions of place, size and
 * pointer target by walking it. Adding or removing a child first detaches it, then passes the new
 * stage to its whole subtree, which announces the change by events. Changes to looks or place mark
 * the node and its ancestors for redrawing. Coordinates pass between node and parent through
 * localTransform, so bounds are gathered upwards while targetAt carries a point downwards.
 */
#include "runtime/node.h"

#include <algorithm>
#include <ranges>

#include "runtime/artwork/error.h"

namespace whisk {

Node::~Node() {
    // Other owners may keep a child alive, and its plain pointer must not outlast this node.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Node::addChildAt(std::shared_ptr<Node> node, std::size_t index) {
    Node& child = *node;
    child.detach();
    child.parent_ = this;
    // The size is read after detach, so a child moved within the same parent still lands on top:
    // of three children, index 3 becomes 2.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(node));
    child.invalidate();
    child.moveToStage(stage_);
}

void Node::removeFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    // The parent may hold the last reference, which detach drops.
    const auto self = shared_from_this();
    detach();
    moveToStage(nullptr);
}

void Node::removeChildren() {
    while (!children_.empty()) {
        children_.back()->removeFromParent();
    }
}

void Node::bringToFront() {
    if (parent_ != nullptr && parent_->children_.back().get() != this) {
        parent_->addChild(shared_from_this());
    }
}

void Node::detach() {
    if (parent_ == nullptr) {
        return;
    }
    // Comes first, since it climbs through parent_, which is cleared below.
    invalidate();
    parent_->drawn_.vacated = parent_->drawn_.vacated.united(drawn_.area);
    drawn_.area = {};
    std::erase_if(parent_->children_, [this](const auto& child) { return child.get() == this; });
    parent_ = nullptr;
}

void Node::moveToStage(Stage* stage) {
    if (stage_ == stage) {
        return;
    }
    // Listeners may change the tree, so the events go to a list that keeps its nodes alive. The
    // whole subtree has its new stage before the first event.
    std::vector<std::shared_ptr<Node>> nodes;
    collectTree(nodes);
    for (const auto& node : nodes) {
        node->stage_ = stage;
    }
    for (const auto& node : nodes) {
        // An earlier listener may have moved it again.
        if (node->stage_ == stage) {
            Event event{.type = stage != nullptr ? events::addedToStage : events::removedFromStage,
                        .target = node.get(),
                        .currentTarget = node.get()};
            node->dispatchEvent(event);
        }
    }
}

void Node::collectTree(std::vector<std::shared_ptr<Node>>& nodes) {
    nodes.push_back(shared_from_this());
    for (const auto& child : children_) {
        child->collectTree(nodes);
    }
}

bool Node::contains(const Node& other) const {
    const Node* node = &other;
    while (node != nullptr && node != this) {
        node = node->parent_;
    }
    return node != nullptr;
}

Node* Node::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    Node* first = findChild(path.substr(0, dot));
    return first != nullptr && dot != std::string_view::npos ? first->find(path.substr(dot + 1)) : first;
}

Node* Node::findChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    // Nameless groups come second, so a direct child wins over one of the same name inside a
    // group.
    for (const auto& child : children_) {
        if (Node* found = child->name_.empty() ? child->findChild(name) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

void Node::failToFind(std::string_view path) const {
    const char* problem = find(path) == nullptr ? "' has no child '" : "' has the wrong kind of child for '";
    throw ArtworkError("'" + name_ + problem + std::string(path) + "'");
}

void Node::setWidth(double width) {
    // An empty node keeps its scale, as no factor could give it a width.
    if (const double own = bounds().width; own > 0) {
        setScale({width / own, scale_.y});
    }
}

void Node::setHeight(double height) {
    if (const double own = bounds().height; own > 0) {
        setScale({scale_.x, height / own});
    }
}

bool Node::showing() const {
    return stage_ != nullptr && visible_ && (parent_ == nullptr || parent_->showing());
}

void Node::setMask(Node* mask) {
    // Clearing the old mask before marking the new one leaves the flag set when both are the same
    // node.
    if (mask_) {
        mask_->change(mask_->isMask_, false);
    }
    mask_ = mask != nullptr ? mask->shared_from_this() : nullptr;
    if (mask_) {
        mask_->change(mask_->isMask_, true);
    }
    invalidate();
}

void Node::makeButton() {
    buttonMode_ = true;
    pointerChildren_ = false;
}

Transform Node::localTransform() const {
    // Scales multiply while offsets and rotations add: a scale of 2 under a pose of 0.5 gives 1.
    const Point scale{scale_.x * timelinePose_.scale.x * transitionPose_.scale.x,
                      scale_.y * timelinePose_.scale.y * transitionPose_.scale.y};
    return Transform::of(position_ + timelinePose_.offset + transitionPose_.offset, scale,
                         rotation_ + timelinePose_.rotation + transitionPose_.rotation);
}

Transform Node::stageTransform() const {
    return parent_ != nullptr ? parent_->stageTransform() * localTransform() : localTransform();
}

Rect Node::bounds() const {
    if (box_) {
        return *box_;
    }
    Rect all = ownBounds();
    for (const auto& child : children_) {
        if (child->visible_ && !child->isMask_ && !child->erasing_) {
            all = all.united(child->localTransform().apply(child->bounds()));
        }
    }
    return window_ ? all.intersected(*window_) : all;
}

Node* Node::targetAt(Point point, const Node* ignored) {
    if (this == ignored || !visible_ || !pointerEnabled_ || isMask_ || erasing_) {
        return nullptr;
    }
    const Transform transform = localTransform();
    if (!transform.invertible()) {
        return nullptr;
    }
    const Point local = transform.inverted().apply(point);
    if ((window_ && !window_->contains(local)) || (mask_ && !mask_->stageBounds().contains(toStage(local)))) {
        return nullptr;
    }
    // Later children lie on top, so they are asked first.
    for (const auto& child : children_ | std::views::reverse) {
        if (Node* target = child->targetAt(local, ignored)) {
            if (pointerChildren_ && !target->scenery_) {
                return target;
            }
            // With a box, a hit on a child that cannot be the target is not enough: the point must
            // lie in the box.
            if (!box_) {
                return this;
            }
        }
    }
    return box_.value_or(ownBounds()).contains(local) ? this : nullptr;
}

void Node::invalidate() {
    drawn_.changed = true;
    // Stops at an ancestor already marked, relying on those above it being marked too.
    for (Node* node = parent_; node != nullptr && !node->drawn_.changedInside; node = node->parent_) {
        node->drawn_.changedInside = true;
    }
}

}  // namespace whisk
