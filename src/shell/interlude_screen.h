// The little celebration between the end of a recipe and the carousel.
#pragma once

#include "shell/screen.h"

namespace whisk {

class InterludeScreen : public Screen {
public:
    explicit InterludeScreen(GameRoot& root);
};

}  // namespace whisk
