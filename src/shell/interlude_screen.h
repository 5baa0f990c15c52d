// The little celebration between the end of a recipe and the carousel.
#pragma once

#include "shell/screen.h"

namespace whisk {

class InterludeScreen : public Screen {
public:
    explicit InterludeScreen(GameRoot& root);

    /// It cheers the dish of that recipe.
    static ScreenArtwork artworkFor(int recipe) {
        return {"Symbol4copy8_1795", {{"recipe", std::to_string(recipe)}}};
    }
};

}  // namespace whisk
