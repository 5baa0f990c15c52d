// The handful of the game root's members that the rooms below the shell may touch.
#pragma once

#include "services/sound/sounds.h"

namespace whisk {

struct BannerSlot;
class Clip;
struct Device;
class Localization;
class Node;
class Stage;

class GameHost {
public:
    GameHost() = default;
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;
    virtual ~GameHost() = default;

    virtual Stage& stage() = 0;
    virtual Device& device() = 0;
    /// The root's own display: what is added to it lies above every screen.
    virtual Node& display() = 0;
    /// The string table of the screens; its `locText` writes their texts.
    virtual Localization& LOC() = 0;
    /// The start-up bar; none once the start-up screen is gone.
    virtual Clip* bar_content() = 0;

    /// Off stops music and effects; on brings the menu music back, if the music toggle allows.
    virtual void activateSound(bool on) = 0;
    virtual void playSound(Sound sound) = 0;

    /// The ad network's banner, where there is one.
    virtual void setAdBannerVisible(bool visible) = 0;
    /// The banner of the maker's other games, if a campaign is ready. It leaves wherever it was.
    virtual void showPromotionBanner(Node& host, const BannerSlot& slot) = 0;

    /// Something outside the game's control is in front, so losing the foreground opens no resume panel.
    bool preloaderActive = false;
    /// The same for the promotion, and for one trip to the store.
    bool nimbrelInterstitial = false;
};

}  // namespace whisk
