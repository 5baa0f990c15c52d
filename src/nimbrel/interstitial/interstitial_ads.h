// The client's full-screen promotion of another game. It keeps the server's last set, also across runs.
#pragma once

#include <functional>
#include <optional>

#include "nimbrel/interstitial/interstitial_view.h"

namespace whisk {

class InterstitialAds {
public:
    InterstitialAds(const ClientContext& context, std::function<void(const PromotedGame&)> sendClickFun);

    /// Without `redrawV` the promotion on screen stays as it is, and the next showing has the new set.
    void newGamesListFromServer(const LooseJson& listObj, bool redrawV = true);
    void show(Milliseconds delayMilSec);
    /// Without animation. True when it was on screen.
    bool hide() { return view_.hide(); }

    bool hasData() const { return hasData_; }
    /// What the set in use shows; none for a set without games.
    const std::optional<Promotion>& promotion() const { return promotion_; }
    int screenRatio() const { return screenRatio_; }

private:
    void loadDataFromDisk();
    void redraw();

    CacheFolder cache_;
    PicLoader pictures_;
    int screenRatio_;
    InterstitialView view_;
    bool hasData_ = false;
    std::optional<Promotion> promotion_;
    bool redrawed_ = false;
};

}  // namespace whisk
