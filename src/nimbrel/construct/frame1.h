// The icon of one game in the banner. A tap on it leads to that game's store page.
#pragma once

#include "nimbrel/answers/game_list.h"
#include "nimbrel/utils/load_thumb.h"

namespace whisk {

class Protocol;

class Frame1 : public LoadThumb {
public:
    /// The side of an icon in the carousel.
    static constexpr double side = 140;

    /// Starts fetching its picture at once.
    Frame1(const ClientContext& context, Protocol& protocol, BannerGame game, Callback pictureArrived);

    const BannerGame& game() const { return game_; }

private:
    void click_fnc();

    ClientContext context_;
    Protocol& protocol_;
    BannerGame game_;
    int masterId_;
    Scope listeners_;
};

}  // namespace whisk
