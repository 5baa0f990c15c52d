// The loading overlay's clip: it announces an interstitial with a filling bar, in the player's language.
#pragma once

#include <memory>

namespace whisk {

class Clip;
class Stage;

/// On top of the stage for as long as it lives.
class Loading {
public:
    explicit Loading(Stage& stage);
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
    ~Loading();

    Clip& clip() const { return *clip_; }
    /// From 0 to 1.
    void setProgress(double fraction);
    void hideAllButBackdrop();

private:
    std::shared_ptr<Clip> clip_;
};

}  // namespace whisk
