// The first screen: its bar waits for the consent gate, fills, and gives way to the title.
#pragma once

#include "shell/screen.h"

namespace whisk {

class StartupScreen : public Screen {
public:
    explicit StartupScreen(GameRoot& root);

private:
    void holdPreloaderActive();
    void progressing();
    void doLoadGame();

    Clip& bar_;
    Handle progress_;
    Handle hold_;
    int holdTicks_ = 0;
    int frameLoaded_ = 0;
    bool interstitialSkip_ = false;  ///< the least time on this screen is over
};

}  // namespace whisk
