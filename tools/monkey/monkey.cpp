#include "monkey.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/log.h"
#include "screens/decorate/decorate_table.h"
#include "services/leave_ui.h"
#include "shell/services.h"

namespace whisk {
namespace {

constexpr int longestBurst = 4000;
constexpr int mischiefsBetweenLooks = 8;
constexpr int mostTurnsBetweenBursts = 200;
constexpr int longestPause = 4000;
constexpr int longestStall = 600'000;
/// The game has stopped waiting for an ad or a browser by then.
constexpr Milliseconds longestSilence = 6000;

bool inRecipe(Label label) {
    return label >= shopOfRecipe.front();
}

}  // namespace

// clang-format off
const Monkey::Mischief Monkey::mischiefs[] = {
    {"tap",          100, 10, [](Monkey& m) { m.paws_.tap(); }},
    {"drum",          30,  5, [](Monkey& m) { m.paws_.drum(); }},
    {"swipe",         40,  7, [](Monkey& m) { m.paws_.swipe(); }},
    {"fidget",       100,  5, [](Monkey& m) { m.paws_.fidget(); }},
    {"hover",         40,  3, [](Monkey& m) { m.paws_.hover(); }},
    {"player's move", 20,  5, [](Monkey& m) { m.letPlayerMove(); }},
    {"pause",          6,  6, [](Monkey& m) { m.game_.advance(m.dice_.mostlySmall(longestPause)); }},
    {"stall",          4,  3, [](Monkey& m) { m.game_.stall(m.dice_.mostlySmall(longestStall)); }},
    {"key",            3,  1, [](Monkey& m) { m.pressKey(); }},
    {"focus lost",     4,  2, [](Monkey& m) { m.game_.deactivate(); }},
    {"focus back",     8,  7, [](Monkey& m) { m.game_.activate(); }},
    {"drawing",        8,  3, [](Monkey& m) { m.household_.draw(); }},
    {"resize",         2,  2, [](Monkey& m) { m.household_.resize(); }},
    {"network",        3,  3, [](Monkey& m) { m.fault(&Household::toggleNetwork); }},
    {"line",           3,  3, [](Monkey& m) { m.fault(&Household::changeLine); }},
    {"ads",            3,  3, [](Monkey& m) { m.fault(&Household::toggleFailingAds); }},
    {"file operation", 3,  3, [](Monkey& m) { m.fault(&Household::failFileOperation); }},
    {"full disk",      3,  2, [](Monkey& m) { m.fault(&Household::toggleFullDisk); }},
};
// clang-format on

Monkey::Monkey(Dice& dice, Tally& tally)
    : dice_(dice),
      tally_(tally),
      household_(dice),
      game_(household_.game()),
      paws_(game_, dice),
      unlocks_(household_) {
    game_.onInput = [this](const Input&) { countEvent(); };
    newPlayer();
}

void Monkey::playUpTo(std::int64_t events) {
    while (tally_.events < events) {
        burst(std::min(events, tally_.events + dice_.mostlySmall(longestBurst)));
        calmDown();
        playOn();
    }
    household_.mendEverything();
    finishRecipe();
    unlocks_.restart();
    tally_.unlocks += unlocks_.unlocks();
}

void Monkey::burst(std::int64_t lastEvent) {
    ++tally_.bursts;
    const std::vector<const Mischief*> chosen = chooseMischiefs();
    const bool leaving = dice_.oneIn(6);
    // Such a burst leaves the first dialog to the player, who alone has the patience for a whole ad.
    const bool endsAtDialog = dice_.oneIn(3) && !covered(game_.stage());
    counting_ = true;
    for (int made = 0; tally_.events < lastEvent; ++made) {
        if (made % mischiefsBetweenLooks == 0) {
            paws_.lookAround(leaving);
        }
        const Mischief& mischief = *dice_.pick(chosen);
        log::debug("[monkey] {} at {:.0f} ms on {}", mischief.name, game_.now(), nameOf(label()));
        mischief.make(*this);
        keepGameGoing();
        if (endsAtDialog && covered(game_.stage())) {
            break;
        }
    }
    if (dice_.oneIn(60)) {
        restart();
    }
    counting_ = false;
}

/// Each as many times as its weight.
std::vector<const Monkey::Mischief*> Monkey::chooseMischiefs() {
    std::vector<const Mischief*> chosen;
    for (const Mischief& mischief : mischiefs) {
        if (dice_.between(1, 10) <= mischief.burstsInTen) {
            chosen.insert(chosen.end(), mischief.weight, &mischief);
        }
    }
    return chosen;
}

void Monkey::countEvent() {
    if (counting_) {
        ++tally_.events;
        ++tally_.eventsOn[label()];
    }
}

void Monkey::fault(void (Household::*change)()) {
    countEvent();
    (household_.*change)();
}

void Monkey::pressKey() {
    silenceExcused_ = silenceExcused_ || household_.root().services().leaveui->resumeOn();
    game_.key(dice_.pick({Key::back, Key::menu, Key::search}));
}

void Monkey::letPlayerMove() {
    paws_.liftAll();
    counting_ = false;
    player_->takeTurn();
    counting_ = true;
}

void Monkey::restart() {
    log::debug("[monkey] restart");
    ++tally_.restarts;
    unlocks_.restart();
    lastLabel_ = Label::startup;
    newPlayer();
}

/// Does what the world around the game would do, and notes how far the game has come.
void Monkey::keepGameGoing() {
    FakeDevice& fake = game_.fake();
    if (!game_.running()) {
        restart();
    }
    if (!std::exchange(fake.system.openedLinks, {}).empty() && !dice_.oneIn(3)) {
        // A browser comes to the front, but not always.
        game_.deactivate();
        game_.activate();
    }
    if (label() == lastLabel_) {
        return;
    }
    const Label left = std::exchange(lastLabel_, label());
    tally_.recipesFinished += decorateRowOf(left) != nullptr ? 1 : 0;
    if (label() == Label::playpage) {
        // Every start begins with card 1, so the later recipes would hardly be met.
        household_.root().levNum = dice_.between(1, recipeCount);
    }
}

void Monkey::newPlayer() {
    // The last one may still be holding on to something, with a hand that the next does not have.
    if (game_.stage().pointer().pressed()) {
        game_.release();
    }
    player_.emplace(game_, dice_.pick({InputStyle::touch, InputStyle::taps, InputStyle::mouse}));
}

void Monkey::calmDown() {
    log::debug("[monkey] calm at {:.0f} ms", game_.now());
    paws_.liftAll();
    keepGameGoing();
    game_.activate();
    if (dice_.oneIn(3)) {
        household_.mendEverything();
    }
    newPlayer();
    expectSound();
    unlocks_.check();
}

void Monkey::expectSound() {
    const auto asSwitched = [this] {
        const std::string music = game_.fake().audio.music();
        return household_.root().muteVar ? music.empty() : !music.empty() && music.find('+') == music.npos;
    };
    const auto inFront = [this] { return !covered(game_.stage()); };
    do {
        playUntil(inFront);
        if (label() == Label::startup) {
            return;
        }
        if (asSwitched()) {
            silenceExcused_ = silenceExcused_ && game_.fake().audio.music().empty();
            return;
        }
    } while (game_.advanceUntil([&] { return asSwitched() || !inFront(); }, longestSilence));
    if (!silenceExcused_) {
        throw std::runtime_error(fmt::format("on {} the music is switched {}, and '{}' plays",
                                             nameOf(label()), household_.root().muteVar ? "off" : "on",
                                             game_.fake().audio.music()));
    }
}

// A dead end outlasts the bursts that follow, so the player need not go all the way after each of them.
void Monkey::playOn() {
    const Label screen = label();
    if (decorateRowOf(screen) != nullptr && !dice_.oneIn(4)) {
        // The unlocks are here, and the player would be through in a few moves.
        return;
    }
    if (dice_.oneIn(40)) {
        finishRecipe();
    } else if (!inRecipe(screen) || dice_.oneIn(4)) {
        playUntil([&] { return label() != screen; });
    } else {
        playUntil([turns = dice_.mostlySmall(mostTurnsBetweenBursts)]() mutable { return --turns < 0; });
    }
}

void Monkey::finishRecipe() {
    playUntil([this] { return inRecipe(label()); });
    playUntil([this] { return !inRecipe(label()); });
}

void Monkey::playUntil(const std::function<bool()>& done) {
    const bool gotThere = player_->playUntil([&] {
        // Should the player have quit, it will say so.
        if (game_.running()) {
            keepGameGoing();
        }
        return done();
    });
    if (!gotThere) {
        throw std::runtime_error(player_->trouble());
    }
}

}  // namespace whisk
