// The one pointer: turns raw mouse and finger input, in stage coordinates, into pointer events.
// docs/architecture.md lists the rules that screens lean on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/event.h"

namespace whisk {

class Stage;

enum class Cursor { arrow, hand, hidden };

class Pointer {
public:
    /// Tells fingers apart.
    using Id = std::int64_t;
    static constexpr Id mouse = -1;

    explicit Pointer(Stage& stage) : stage_(stage) {}

    void down(Id id, Point position);
    void moved(Id id, Point position);
    void up(Id id, Point position);
    /// Ends a press without a click, as when the window loses the focus.
    void cancel();

    /// Makes a dialog cover the game for as long as it lives. While the pointer is on it, the mouse shows, a
    /// carried thing waits where it is, and no event bubbles out of it but the release that ends a gesture.
    void addCover(Node& dialog);

    Point position() const { return position_; }
    bool pressed() const { return holder_.has_value(); }
    /// What is on the pointer, if anything.
    Node* dragged() const;
    /// How the system should show the mouse now.
    Cursor cursor() const;

private:
    friend class Scope;
    friend class Stage;
    struct Drag;

    Handle startDrag(Node& node);
    Handle hide();
    bool isCover(const Node& node) const;
    bool onCover() const;
    void deliverPendingMove();
    void lift(bool mayClick);
    void moveTo(Point position);
    void hover(bool announceAgain);
    std::shared_ptr<Node> targetFor(EventType type) const;
    std::shared_ptr<Node> send(EventType type);
    void bubble(EventType type, Node& target);

    Stage& stage_;
    Point position_;
    std::optional<Id> holder_;
    std::optional<Point> wobbleCentre_;  ///< where the press was, while moves are still held back
    bool movePending_ = false;
    std::vector<std::weak_ptr<Node>> hovered_;  ///< the last target and all above it
    std::weak_ptr<Node> pressedNode_;
    std::vector<std::weak_ptr<Node>> covers_;
    std::shared_ptr<Drag> drag_;
    std::shared_ptr<Task> hidden_;
};

}  // namespace whisk
