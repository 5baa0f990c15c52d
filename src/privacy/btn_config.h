// The code behind the clip BtnConfigMc: it carries the privacy and consent buttons into a corner of a screen.
#pragma once

#include <optional>

#include "privacy/screen_mark.h"
#include "runtime/scope.h"

namespace whisk {

class BtnConfig {
public:
    /// It places itself when the clip first comes onto the stage; the clip's parent is then its host.
    BtnConfig(Stage& stage, Clip& button);

private:
    /// In the order of the menu's frames.
    enum class Quadrant { topLeft, topRight, bottomRight, bottomLeft };

    void place();
    Quadrant findQuadrant() const;
    void align(Quadrant quadrant);
    void fillHolder(std::string_view holder, Node* shared);
    void toggle();
    void startWatch();
    void watch();

    Clip& button_;
    Clip& menu_;
    Clip& btnConfig_;  ///< the gear
    std::optional<ScreenMark> screen_;
    Scope scope_;
    Handle watch_;
};

}  // namespace whisk
