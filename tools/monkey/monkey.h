// Torments one installation of the game in rounds: a burst of mischief, and then the hint-following player,
// who must still get on.
#pragma once

#include <map>
#include <optional>

#include "household.h"
#include "paws.h"
#include "support/player/player.h"
#include "unlock_watch.h"

namespace whisk {

/// What a run has been through.
struct Tally {
    /// The monkey's inputs and faults, by the screen that they met. The player's moves are not among them.
    std::map<Label, std::int64_t> eventsOn;
    std::int64_t events = 0;
    int bursts = 0;
    int restarts = 0;
    int recipesFinished = 0;
    int unlocks = 0;
};

/// Throws when something breaks.
class Monkey {
public:
    Monkey(Dice& dice, Tally& tally);

    /// Goes on until the tally has that many events, and then has the recipe under way finished.
    void playUpTo(std::int64_t events);
    Household& household() { return household_; }

private:
    struct Mischief {
        std::string_view name;
        int weight;       ///< among those of a burst
        int burstsInTen;  ///< few at a time, or the dialogs that some of them open would swallow all the rest
        void (*make)(Monkey&);
    };
    static const Mischief mischiefs[];

    void burst(std::int64_t lastEvent);
    std::vector<const Mischief*> chooseMischiefs();
    void countEvent();
    void fault(void (Household::*change)());
    void pressKey();
    void letPlayerMove();
    void restart();
    void keepGameGoing();
    void newPlayer();

    void calmDown();
    void expectSound();
    void playOn();
    void finishRecipe();
    void playUntil(const std::function<bool()>& done);
    Label label() { return household_.root().currentLabel(); }

    Dice& dice_;
    Tally& tally_;
    Household household_;
    TestGame& game_;
    Paws paws_;
    UnlockWatch unlocks_;
    std::optional<Player> player_;
    Label lastLabel_ = Label::startup;
    bool counting_ = false;
    /// The leave dialog took the resume panel's place, which leaves the game silent until its next tune.
    bool silenceExcused_ = false;
};

}  // namespace whisk
