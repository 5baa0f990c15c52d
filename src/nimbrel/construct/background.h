// The server's picture behind a banner's row of icons.
#pragma once

#include "nimbrel/answers/loose_json.h"
#include "nimbrel/utils/load_thumb.h"
#include "nimbrel/utils/path.h"

namespace whisk {

class Background : public LoadThumb {
public:
    /// The authorisation's answer names one picture for each way round.
    Background(const ClientContext& context, const Path& path, bool horizontal,
               const LooseJson& authorisation)
        : LoadThumb(context, horizontal ? Point{780, 300} : Point{300, 780}) {
        if (const auto id = authorisation[horizontal ? "image_h" : "image_v"].text(); !id.empty()) {
            load(path.icon(id));
        }
    }
};

}  // namespace whisk
