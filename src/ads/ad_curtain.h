// What covers the game around an interstitial: the loading overlay before it, and a black rectangle that
// hides the change of screen after it. Each leaves with a short fade.
#pragma once

#include <optional>

#include "ads/loading.h"
#include "runtime/scope.h"

namespace whisk {

class AdCurtain {
public:
    explicit AdCurtain(Stage& stage) : scope_(stage) {}
    ~AdCurtain() { clear(); }

    /// Has its pictures made in the background, and keeps them.
    void preload();
    /// Takes the place of whatever an earlier ad has left.
    void openOverlay();
    void setProgress(double fraction);
    void blackOut();

    void liftAfterRefusal();
    void liftAfterAd();
    /// Removes the overlay at once, and the black rectangle a moment later.
    void closeMcLoading();
    /// Removes both at once.
    void clear();

private:
    void fadeOut(Node& node, Callback done);
    void fadeOverlay();
    void fadeBlack();
    void removeBlack();

    std::optional<Loading> loadingMc_;
    std::shared_ptr<Clip> transitionRec_;
    std::vector<std::shared_ptr<void>> preloaded_;
    Scope scope_;
};

}  // namespace whisk
