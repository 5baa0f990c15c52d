/*
 * Turns dice rolls into pointer input for the game. A look around the stage sorts button areas
 * into targets and spared ones; each gesture then aims by these lists and goes through send(),
 * which keeps track of the pointers still down and the last position. The lists are not refreshed
 * by the gestures, so lookAround() has to be called again as the screen changes.
 */
#include "paws.h"

#include <algorithm>

namespace whisk {
namespace {

using Kind = Input::Kind;

/// Far above the numbers of the player's fingers.
constexpr Pointer::Id firstFinger = 1'000'000'000;
constexpr int fingers = 4;

constexpr std::string_view waysOut[] = {"done_bt", "homebt", "moreBtn", "leaveui_yes"};

}  // namespace

void Paws::lookAround(bool leaving) {
    targets_.clear();
    spared_.clear();
    collectTargets(game_.stage(), leaving);
}

void Paws::collectTargets(const Node& node, bool leaving) {
    // An invisible node hides its children too, so the whole branch is left out.
    if (!node.visible()) {
        return;
    }
    if (node.name() == "tip") {
        const Point tip = node.toStage();
        targets_.push_back(Rect{tip.x, tip.y, 1, 1}.grown(20));
    } else if (node.buttonMode() && node.stageBounds().intersects(stageRect)) {
        const bool spare = !leaving && std::ranges::count(waysOut, node.name()) > 0;
        (spare ? spared_ : targets_).push_back(node.stageBounds());
    }
    // Children are visited even below a button, so nested buttons become targets of their own.
    for (const auto& child : node.children()) {
        collectTargets(*child, leaving);
    }
}

void Paws::tap() {
    const Pointer::Id pointer = anyPointer();
    const Point position = aim();
    send(Kind::down, pointer, position);
    maybeLinger();
    send(Kind::up, pointer, position);
    maybeLinger();
}

void Paws::drum() {
    const Point position = aim();
    for (int left = dice_.between(2, 8); left > 0; --left) {
        // Each tap picks its pointer anew, so one drumming can mix fingers and mouse on the same
        // spot.
        const Pointer::Id pointer = anyPointer();
        send(Kind::down, pointer, position);
        send(Kind::up, pointer, position);
        maybeLinger();
    }
}

void Paws::swipe() {
    const Pointer::Id pointer = anyPointer();
    send(Kind::down, pointer, aim());
    for (int strokes = dice_.mostlySmall(4); strokes > 0; --strokes) {
        // A copy, because send() moves last_ with every step. With four moves the steps lie at
        // 0.25, 0.5, 0.75 and 1 of the way, so a stroke ends exactly on its goal and the next
        // begins there.
        const Point from = last_;
        const Point to = aim();
        const int moves = dice_.between(1, 12);
        for (int move = 1; move <= moves; ++move) {
            send(Kind::move, pointer, from + (to - from) * (double(move) / moves));
            maybeLinger();
        }
    }
    send(Kind::up, pointer, last_);
}

void Paws::hover() {
    send(Kind::move, Pointer::mouse, aim());
    game_.advanceTicks(1);
}

void Paws::fidget() {
    const Pointer::Id pointer = anyPointer();
    if (const auto resting = down_.find(pointer); resting == down_.end()) {
        send(Kind::down, pointer, aim());
    } else if (dice_.oneIn(3)) {
        send(Kind::up, pointer, resting->second);
    } else {
        send(Kind::move, pointer, aim());
    }
    maybeLinger();
}

void Paws::liftAll() {
    while (!down_.empty()) {
        // Each lift erases its entry from down_, which is what ends the loop.
        send(Kind::up, down_.begin()->first, down_.begin()->second);
    }
}

Point Paws::aim() {
    while (true) {
        const Point position = aimAnywhere();
        // Tested after clamping, so an aim from outside the stage cannot land on a spared button
        // at the edge either.
        if (std::ranges::none_of(spared_, [&](const Rect& area) { return area.contains(position); })) {
            return position;
        }
    }
}

Point Paws::aimAnywhere() {
    Rect area = stageRect;
    // The cases are tried in turn: 10% stay near the last position, 4.5% may stray off the stage,
    // 57% go for a target, and the remaining 28.5% fall anywhere on the stage. Without targets,
    // their share goes to the whole stage.
    if (dice_.oneIn(10)) {
        area = Rect{last_.x, last_.y, 1, 1}.grown(10);
    } else if (dice_.oneIn(20)) {
        area = stageRect.grown(300);
    } else if (!targets_.empty() && !dice_.oneIn(3)) {
        area = dice_.pick(targets_);
    }
    // The window keeps a pointer that strays outside it on the edge.
    const double x = area.x + dice_.next() * area.width;
    const double y = area.y + dice_.next() * area.height;
    return {std::clamp(x, 0.0, stageRect.width - 1), std::clamp(y, 0.0, stageRect.height - 1)};
}

Pointer::Id Paws::anyPointer() {
    return dice_.oneIn(4) ? Pointer::mouse : firstFinger + dice_.between(1, fingers);
}

void Paws::send(Kind kind, Pointer::Id pointer, Point position) {
    if (kind == Kind::up) {
        down_.erase(pointer);
    } else if (kind == Kind::down || down_.contains(pointer)) {
        // A move is noted only for a pointer that is already down; otherwise hovering would leave
        // an entry that liftAll() lifts without a press.
        down_[pointer] = position;
    }
    last_ = position;
    game_.send({.kind = kind, .pointer = pointer, .position = position});
}

void Paws::maybeLinger() {
    if (dice_.oneIn(2)) {
        game_.advance(FrameDriver::frameLength);
    }
}

}  // namespace whisk
