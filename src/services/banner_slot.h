// Where a banner goes in its host.
#pragma once

#include <string>

#include "runtime/geometry.h"

namespace whisk {

struct BannerSlot {
    std::string type;      ///< "horizontal" or "vertical"
    Rect place;            ///< in the host
    Rect iconArea;         ///< in the banner
    double thumbSize = 0;  ///< wished for the icons of a row; 0 fits three

    bool horizontal() const { return type == "horizontal"; }
    bool vertical() const { return type == "vertical"; }
};

}  // namespace whisk
