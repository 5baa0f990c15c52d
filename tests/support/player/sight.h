// What the player can see on the stage. Skills learn everything through these, never from a screen's fields.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/stage.h"

namespace whisk {

/// The nodes of that instance name that show inside `within`, lowest first.
std::vector<Node*> allShowing(Node& within, std::string_view name);
/// The topmost of them, or none.
Node* findShowing(Node& within, std::string_view name);

/// Where the topmost hint on the screen points.
std::optional<Point> hintTip(Stage& stage);

/// Whether a touch in the middle of the node would be on the screen and reach it.
bool withinReach(Node& node);

/// Tells whether something has come to rest: a hand does not chase what still moves.
class RestWatch {
public:
    /// True when `position` is what the last call gave.
    bool atRest(Point position);

private:
    std::optional<Point> last_;
};

}  // namespace whisk
