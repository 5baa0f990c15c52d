/*
 * Turns presses, moves and lifts into events that bubble upwards from their target. One holder at
 * a time owns the press. A move changes the position at once, but its events wait for
 * deliverPendingMove, which lift calls before the release. Hovering, dragging and covers all rest
 * on the stage's targetAt, with the carried node left out. Nodes are remembered weakly, so the
 * pointer keeps none alive between events.
 */
#include "runtime/pointer.h"

#include <algorithm>
#include <utility>

#include "runtime/stage.h"

namespace whisk {
namespace {

/// How far a finger may wobble, in stage pixels, and still tap.
constexpr double wobble = 6;

std::vector<std::shared_ptr<Node>> pathUpFrom(Node& target) {
    // Shared pointers keep the path whole while listeners change the tree.
    std::vector<std::shared_ptr<Node>> path;
    for (Node* node = &target; node != nullptr; node = node->parent()) {
        path.push_back(node->shared_from_this());
    }
    return path;
}

}  // namespace

struct Pointer::Drag : Task {
    std::weak_ptr<Node> node;
};

void Pointer::down(Id id, Point position) {
    // A second finger ends the first one's press, without a click.
    cancel();
    holder_ = id;
    wobbleCentre_ = position;
    movePending_ = false;
    moveTo(position);
    hover(true);
    send(events::move);
    pressedNode_ = send(events::press);
    stage_.runDeferred();
}

void Pointer::moved(Id id, Point position) {
    // From a press at (100, 100), a move to (103, 104) is 5 away and dropped; one to (106, 108) is
    // 10 away and ends the holding back.
    const bool wobbling = wobbleCentre_ && distance(*wobbleCentre_, position) < wobble;
    // With nothing pressed, only the mouse moves the pointer.
    if (id != holder_.value_or(mouse) || wobbling || position == position_) {
        return;
    }
    wobbleCentre_.reset();
    moveTo(position);
    movePending_ = true;
}

void Pointer::up(Id id, Point position) {
    if (holder_ == id) {
        moved(id, position);
        lift(true);
    }
}

void Pointer::cancel() {
    if (holder_) {
        lift(false);
    }
}

void Pointer::addCover(Node& dialog) {
    std::erase_if(covers_, [](const auto& cover) { return cover.expired(); });
    covers_.push_back(dialog.weak_from_this());
}

bool Pointer::isCover(const Node& node) const {
    return std::ranges::any_of(covers_, [&](const auto& cover) { return cover.lock().get() == &node; });
}

bool Pointer::onCover() const {
    return std::ranges::any_of(covers_, [this](const auto& weak) {
        const auto cover = weak.lock();
        const Node* target = cover && cover->showing() ? stage_.targetAt(position_, dragged()) : nullptr;
        return target != nullptr && cover->contains(*target);
    });
}

void Pointer::lift(bool mayClick) {
    deliverPendingMove();
    holder_.reset();
    wobbleCentre_.reset();
    const auto pressed = std::exchange(pressedNode_, {}).lock();
    const auto target = send(events::release);
    // The target is never null, so a pressed node that is gone gets no click; nor does one that
    // left the stage during the release.
    if (mayClick && target == pressed && target->stage() != nullptr) {
        bubble(events::click, *target);
    }
    stage_.runDeferred();
}

void Pointer::deliverPendingMove() {
    if (std::exchange(movePending_, false)) {
        hover(false);
        send(events::move);
    }
}

void Pointer::moveTo(Point position) {
    position_ = position;
    if (Node* node = dragged(); node != nullptr && !onCover()) {
        node->setPosition(node->parent()->fromStage(position));
    }
}

void Pointer::hover(bool announceAgain) {
    const auto path = pathUpFrom(*targetFor(events::over));
    const bool sameTarget = !hovered_.empty() && hovered_.front().lock() == path.front();
    // Stored before any event goes out, so listeners find the new hover state.
    const auto before = std::exchange(hovered_, {path.begin(), path.end()});
    for (const auto& weak : before) {
        const auto node = weak.lock();
        // Going from one child to its sibling, the first rolls out but their parent, on both
        // paths, does not.
        if (node && node->stage() != nullptr && std::ranges::find(path, node) == path.end()) {
            Event event{.type = events::rollOut,
                        .target = node.get(),
                        .currentTarget = node.get(),
                        .position = position_};
            node->dispatchEvent(event);
        }
    }
    if (announceAgain || !sameTarget) {
        bubble(events::over, *path.front());
    }
}

std::shared_ptr<Node> Pointer::targetFor(EventType type) const {
    Node* carried = dragged();
    const bool follows = type == events::move || type == events::release;
    // A carried node gets its own moves and releases; over and press go to what lies beneath it.
    if (carried != nullptr && follows && carried->pointerEnabled() && carried->showing() && !onCover()) {
        return carried->shared_from_this();
    }
    Node* target = stage_.targetAt(position_, carried);
    return (target != nullptr ? target : &stage_)->shared_from_this();
}

std::shared_ptr<Node> Pointer::send(EventType type) {
    auto target = targetFor(type);
    bubble(type, *target);
    return target;
}

void Pointer::bubble(EventType type, Node& target) {
    Event event{.type = type, .target = &target, .position = position_};
    for (const auto& node : pathUpFrom(target)) {
        event.currentTarget = node.get();
        node->dispatchEvent(event);
        // The cover's own listeners have run by now. A release goes on, so that a gesture begun
        // below can end.
        if (type != events::release && isCover(*node)) {
            return;
        }
    }
}

Handle Pointer::startDrag(Node& node) {
    // Replaces any earlier drag, and the node jumps to the pointer at once unless that is on a
    // cover.
    drag_ = std::make_shared<Drag>();
    drag_->node = node.weak_from_this();
    moveTo(position_);
    return Handle(drag_);
}

Handle Pointer::hide() {
    hidden_ = std::make_shared<Task>();
    return Handle(hidden_);
}

Node* Pointer::dragged() const {
    Node* node = drag_ && drag_->active ? drag_->node.lock().get() : nullptr;
    return node != nullptr && node->stage() != nullptr ? node : nullptr;
}

Cursor Pointer::cursor() const {
    if (hidden_ && hidden_->active && !onCover()) {
        return Cursor::hidden;
    }
    const bool overButton = std::ranges::any_of(hovered_, [](const auto& weak) {
        const auto node = weak.lock();
        return node && node->buttonMode() && node->showing();
    });
    return overButton ? Cursor::hand : Cursor::arrow;
}

}  // namespace whisk
