// A place for a picture that may come later: pixels from the network or the cache, or a clip of the artwork.
#pragma once

#include <memory>

#include "runtime/node.h"

namespace whisk {

class PictureBox : public Node {
public:
    /// Sent on the box when it shows a new picture.
    static constexpr EventType filled = "filled";
    /// As a width or height: leave the scale of that axis alone.
    static constexpr double ownSize = -1;

    /// The picture hangs from its top left corner.
    void fill(std::shared_ptr<Node> picture, Point size = {ownSize, ownSize});
};

}  // namespace whisk
