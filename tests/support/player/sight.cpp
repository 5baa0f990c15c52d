/*
 * Finds nodes by name as a viewer would, by walking the tree and leaving out what is hidden. The
 * other lookups build on that one walk, and the reach check asks the stage's own hit test.
 */
#include "support/player/sight.h"

#include <ranges>
#include <utility>

#include "runtime/pointer.h"

namespace whisk {
namespace {

void collect(Node& node, std::string_view name, std::vector<Node*>& found) {
    // Returns before the children, so a hidden or fully transparent parent hides its whole branch.
    if (!node.visible() || node.alpha() == 0) {
        return;
    }
    if (node.name() == name) {
        found.push_back(&node);
    }
    for (const auto& child : node.children()) {
        collect(*child, name, found);
    }
}

}  // namespace

std::vector<Node*> allShowing(Node& within, std::string_view name) {
    std::vector<Node*> found;
    collect(within, name, found);
    return found;
}

Node* findShowing(Node& within, std::string_view name) {
    const std::vector<Node*> found = allShowing(within, name);
    return found.empty() ? nullptr : found.back();
}

std::optional<Point> hintTip(Stage& stage) {
    const std::vector<Node*> tips = allShowing(stage, "tip");
    // From the topmost down, passing over tips that lie off the screen.
    for (const Node* tip : tips | std::views::reverse) {
        if (stageRect.contains(tip->toStage())) {
            return tip->toStage();
        }
    }
    return std::nullopt;
}

bool withinReach(Node& node) {
    const Point middle = node.stageBounds().centre();
    if (!node.showing() || !stageRect.contains(middle)) {
        return false;
    }
    const Node* target = node.stage()->targetAt(middle, node.stage()->pointer().dragged());
    return target != nullptr && node.contains(*target);
}

bool RestWatch::atRest(Point position) {
    // Stores the new position and compares the old one. The first call is false, as nothing is
    // stored yet; 100, 110, 110 gives false, false, true.
    return std::exchange(last_, position) == position;
}

}  // namespace whisk
