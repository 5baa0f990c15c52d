// What a screen may look like while it waits: for each small cell, the range of colours that its endless
// animations take it through.
#pragma once

#include <vector>

#include "runtime/image.h"

namespace whisk {

class Likeness {
public:
    /// Widens the ranges. All pictures must have one size.
    void allow(const Image& picture);
    bool matches(const Image& picture) const;

private:
    // Red, green and blue of each cell.
    std::vector<int> lowest_;
    std::vector<int> highest_;
};

}  // namespace whisk
