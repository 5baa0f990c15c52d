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

    /// What the set in use shows; none while no set that can be laid out has come.
    const std::optional<Promotion>& promotion() const { return promotion_; }
    int screenRatio() const { return screenRatio_; }

private:
    void loadDataFromDisk();
    void redraw();

    CacheFolder cache_;
    PicLoader pictures_;
    int screenRatio_;
    InterstitialView view_;
    std::optional<Promotion> promotion_;
    bool redrawed_ = false;
};

}  // namespace whisk
