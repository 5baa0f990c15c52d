// Throws seeded random input and faults at the game, and fails when that breaks it. See docs/monkey.md.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "monkey.h"
#include "runtime/log.h"

namespace whisk {
namespace {

/// A long run goes through many installations, so that a failure can be repeated from the last one alone.
constexpr std::int64_t eventsPerInstallation = 50'000;

struct Options {
    std::uint64_t seed = 1;
    std::int64_t events = eventsPerInstallation;
    std::filesystem::path picture;
    bool verbose = false;
};

std::uint64_t seedAfter(std::uint64_t seed) {
    constexpr double twelveDigits = 1e12;
    return static_cast<std::uint64_t>(Random(~seed).next() * twelveDigits);
}

bool survives(std::uint64_t seed, std::int64_t events, const Options& options, Tally& tally) {
    // Said beforehand, since a crash leaves no chance to.
    fmt::print("--seed {} --events {}\n", seed, events);
    std::fflush(stdout);
    Dice dice(seed);
    Monkey monkey(dice, tally);
    try {
        monkey.playUpTo(tally.events + events);
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\nTo repeat it: monkey --seed {} --events {}\n", error.what(), seed, events);
    }
    if (!options.picture.empty()) {
        TestGame& game = monkey.household().game();
        game.resize(static_cast<int>(stageRect.width), static_cast<int>(stageRect.height));
        game.savePicture(options.picture);
    }
    return false;
}

void report(const Tally& tally) {
    for (const auto& [label, events] : tally.eventsOn) {
        fmt::print("{}:{} ", nameOf(label), events);
    }
    fmt::print("\nNothing broke in {} events: {} bursts, {} restarts, {} recipes finished, {} unlocks.\n",
               tally.events, tally.bursts, tally.restarts, tally.recipesFinished, tally.unlocks);
}

int run(const Options& options) {
    if (options.verbose) {
        log::setVerbose(true);
    } else {
        // The game rightly complains of the faults that it is dealt.
        log::redirect([](log::Level, std::string_view) {});
    }
    Tally tally;
    for (std::uint64_t seed = options.seed; tally.events < options.events; seed = seedAfter(seed)) {
        if (!survives(seed, std::min(eventsPerInstallation, options.events - tally.events), options, tally)) {
            return 1;
        }
    }
    report(tally);
    return 0;
}

}  // namespace
}  // namespace whisk

int main(int argc, char** argv) {
    whisk::Options options;
    CLI::App app("Throws seeded random input and faults at the game.");
    app.add_option("--seed", options.seed, "The same seed gives the same run");
    app.add_option("--events", options.events, "How many inputs and faults")->check(CLI::PositiveNumber);
    app.add_option("--picture", options.picture, "After a failure, save the screen in this PNG");
    app.add_flag("--verbose", options.verbose, "The game's log and the monkey's, on stderr");
    CLI11_PARSE(app, argc, argv);

    try {
        return whisk::run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
