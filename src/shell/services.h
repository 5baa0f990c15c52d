// The services that live for the whole run, in the order in which they start. The game root owns them.
#pragma once

#include <memory>

#include "runtime/scope.h"

namespace whisk {

class AdBreak;
class AdMobAsV3;
class BootUp;
class Captions;
class CrossPromotion;
class GameRoot;
class LeaveUi;
class LocalizationGAMETITLE;
class NPushNotification;
class RateBoxExample;
class SharedStringTables;
class SoundPlayControl;

struct Services {
    /// Sets up what the root's own clips already need: the string tables.
    explicit Services(GameRoot& root);
    ~Services();

    /// Starts the rest, once the start-up screen stands.
    void start();
    /// Nothing moves on the start-up screen before this holds.
    bool consentAcquired() const;
    /// The player is in front of the game, not away or on the resume panel.
    bool playerPresent() const;

    std::unique_ptr<SharedStringTables> stringTables;
    std::unique_ptr<LocalizationGAMETITLE> LOC;
    std::unique_ptr<Captions> captions;
    std::unique_ptr<CrossPromotion> promotion;
    std::shared_ptr<BootUp> bootUp;
    std::unique_ptr<AdMobAsV3> adMob;
    std::unique_ptr<AdBreak> adBreak;
    /// None where ads are not supported.
    std::unique_ptr<RateBoxExample> rateBox;
    std::unique_ptr<SoundPlayControl> soundPlayer;
    std::unique_ptr<LeaveUi> leaveui;

private:
    void startGate();
    void startAds();
    void startFirebase();
    void startRating();
    void onActivateBootUp();

    GameRoot& root_;
    std::unique_ptr<NPushNotification> push_;
    Scope scope_;
};

}  // namespace whisk
