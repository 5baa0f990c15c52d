// Plays the first recipe in the real game, freshly installed and already running on the X display.
//
// The real game is seen only through its pixels and touched only through the X server. A twin of it runs here
// without a window, for the hint-following player to look at. Each of the player's moves waits until the
// display shows what the twin shows, and then goes to both. So it does not matter how slowly the real game
// runs.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <thread>

#include "likeness.h"
#include "platform/image_coding.h"
#include "support/player/player.h"
#include "support/player/sight.h"
#include "support/sample_services.h"
#include "x_screen.h"

namespace whisk {
namespace {

using namespace std::chrono_literals;

// On the twin's clock.
constexpr Milliseconds longestWaitForOffer = 60'000;
/// What came with an offer, such as a praise, is over by then.
constexpr Milliseconds settlingTime = 1600;
/// Long enough to see the endless animations go round.
constexpr int watchedTicks = 2 * Stage::frameRate;

// On the real clock.
constexpr auto longestWaitForWindow = 90s;
constexpr auto timeBetweenLooks = 50ms;
/// The mouse goes from one thing to the next this many times as fast as the player's.
constexpr double hoverHaste = 8;

constexpr int mostMoves = 300;

void becomeDesktop(FakeDevice& fake) {
    fake.system.facts.manufacturer = "Linux";
}

class Walk {
public:
    explicit Walk(std::filesystem::path pictures) : pictures_(std::move(pictures)) {
        twin_.onInput = [this](const Input& input) { passOn(input); };
    }

    void toTheNextCard() {
        for (int moves = 0; moves < mostMoves; ++moves) {
            Likeness likeness;
            const Move move = awaitSteadyOffer(likeness);
            const GameRoot& root = twin_.game().root();
            fmt::print("{}: {}\n", nameOf(root.currentLabel()), move.what);
            std::fflush(stdout);
            awaitWindow(likeness);
            if (root.currentLabel() == Label::levelpage && root.levNum == 2) {
                return;
            }
            lastInput_ = twin_.now();
            move.make(hand_);
        }
        throw std::runtime_error("the twin goes round in circles");
    }

private:
    /// How far a gallery scrolls depends on timing, so this decorates with what is in view.
    std::optional<Move> look() {
        Node* done = findShowing(twin_.stage(), "done_bt");
        if (done == nullptr || !done->pointerEnabled()) {
            return player_.look();
        }
        const bool decorated = decorated_;
        const Node* target = decorated ? done : findShowing(twin_.stage(), "gg1");
        if (target == nullptr) {
            return std::nullopt;
        }
        return Move{decorated ? "the done button" : "the first decoration", [this, target](PlayerHand& hand) {
                        decorated_ = true;
                        hand.tap(TestStage::centreOf(*target));
                    }};
    }

    Move awaitOffer() {
        std::optional<Move> move;
        if (!twin_.advanceUntil([&] { return (move = look()).has_value(); }, longestWaitForOffer)) {
            throw std::runtime_error("the twin offers nothing");
        }
        return *move;
    }

    /// An offer that is still there after a while, and how the screen looks meanwhile.
    Move awaitSteadyOffer(Likeness& likeness) {
        Move offer = awaitOffer();
        for (std::string before; offer.what != before; offer = awaitOffer()) {
            before = offer.what;
            twin_.advance(settlingTime);
            likeness = {};
            for (int tick = 0; tick < watchedTicks; ++tick) {
                twin_.advanceTicks(1);
                likeness.allow(twin_.picture());
            }
        }
        return offer;
    }

    void awaitWindow(const Likeness& likeness) {
        const auto deadline = std::chrono::steady_clock::now() + longestWaitForWindow;
        // More than once, so that the last faint frames of an animation do not pass for its end.
        for (int matches = 0; matches < 3; std::this_thread::sleep_for(timeBetweenLooks)) {
            matches = likeness.matches(screen_.picture()) ? matches + 1 : 0;
            if (std::chrono::steady_clock::now() > deadline) {
                twin_.savePicture(pictures_ / "twin.png");
                std::ofstream(pictures_ / "window.png", std::ios::binary) << encodePng(screen_.picture());
                throw std::runtime_error(
                    "the window does not show what the twin does; see window.png and "
                    "twin.png in " +
                    pictures_.string());
            }
        }
    }

    void passOn(const Input& input) {
        const Milliseconds pause = twin_.now() - std::exchange(lastInput_, twin_.now());
        const bool hovering = input.kind == Input::Kind::move && !twin_.stage().pointer().pressed();
        std::this_thread::sleep_for(
            std::chrono::duration<double, std::milli>(pause / (hovering ? hoverHaste : 1)));
        screen_.send(input);
    }

    std::filesystem::path pictures_;
    XScreen screen_;
    TestGame twin_{withSampleServices({.prepare = becomeDesktop})};
    Player player_{twin_, InputStyle::mouse};
    PlayerHand hand_{twin_, InputStyle::mouse};
    Milliseconds lastInput_ = 0;
    bool decorated_ = false;
};

}  // namespace
}  // namespace whisk

int main(int argc, char** argv) {
    std::filesystem::path pictures = ".";
    CLI::App app("Plays the first recipe in the game that runs on the X display.");
    app.add_option("--pictures", pictures, "Where to save what the window and the twin show after a failure");
    CLI11_PARSE(app, argc, argv);

    try {
        whisk::Walk(pictures).toTheNextCard();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
