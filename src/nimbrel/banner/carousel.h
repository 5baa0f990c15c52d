// The banner's second version: one game at a time, with two arrows, moving on by itself.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "nimbrel/construct/frame1.h"
#include "services/banner_slot.h"

namespace whisk {

class Clip;

using BannerIcons = std::vector<std::shared_ptr<Frame1>>;

class Carousel {
public:
    Carousel(const ClientContext& context, Protocol& protocol);

    /// Starts anew in `banner`, on the first icon. `align` is -1 for the start, 0 for the middle, 1 for the
    /// end.
    void open(Node& banner, const BannerSlot& slot, int align, BannerIcons icons);
    void close();
    /// A picture has arrived: the game on show is shown again, without the flash of a change.
    void refresh();
    /// It moves on only in the foreground.
    void setInBackground(bool inBackground) { inBackground_ = inBackground; }

private:
    void place(const BannerSlot& slot, int align);
    void arrowPressed(int add);
    void tick();
    void showNextBannerIcon(int add, bool fx = true);

    Protocol& protocol_;
    std::shared_ptr<Clip> bannerMc_;
    BannerIcons icons_;
    std::set<EntryKey> bannerAlreadySendedImpressions_;  ///< since it was opened
    int iconInxNow_ = 0;
    double pause_ = 0;  ///< seconds until `time_` counts again
    double time_ = 0;   ///< seconds since it last moved on by itself
    bool inBackground_ = false;
    Scope scope_;
    Handle ticking_;
};

}  // namespace whisk
