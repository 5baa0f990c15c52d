// The first screen: its bar waits for the consent gate, fills, and gives way to the title.
#pragma once

#include "shell/screen.h"

namespace whisk {

class StartupScreen : public Screen {
public:
    explicit StartupScreen(GameRoot& root);

private:
    /// Keeps the resume panel shut for the first seconds, while the system may be asking its questions.
    void firebaseTimer();
    void startGamePreloader() { interstitialSkip_ = true; }
    void progressing();
    /// From 0 to 1.
    void fillBar(double percentage);
    void doLoadGame();

    Clip& bar_;
    Handle progress_;
    Handle timerPreloaderFirebase_;
    int holdTicks_ = 0;
    int frameLoaded_ = 0;
    bool interstitialSkip_ = false;  ///< the least time on this screen is over
};

}  // namespace whisk
