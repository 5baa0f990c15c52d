// Plays one recipe without a window by following the hints, and prints the screens that it went through.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "support/player/player.h"
#include "support/sample_services.h"

namespace whisk {
namespace {

// What the command line asks for. Without a folder for pictures no album is kept, and the picture
// of a stuck game goes to the working directory.
struct Options {
    int recipe = 1;
    InputStyle input = InputStyle::touch;
    std::string from = "playpage";
    std::string until;
    std::filesystem::path pictures;
    bool everyFrame = false;
};

/// Saves numbered pictures: one of every offer, and some of the animations between them.
class Album {
public:
    Album(TestGame& game, Player& player, std::filesystem::path folder)
        : game_(game), folder_(std::move(folder)) {
        // Both callbacks hold this album's address, so it must stay in place for as long as the
        // player plays.
        player.onOffer = [this](const Move&) {
            save("offer");
            nextWhileWaiting_ = firstWhileWaiting;
        };
        player.onWait = [this](Milliseconds waited) {
            // After an offer the thresholds are 500, 1500, 2500 ms and so on. Each call saves at
            // most one picture, and the next offer starts again at 500.
            if (waited >= nextWhileWaiting_) {
                save("motion");
                nextWhileWaiting_ += periodWhileWaiting;
            }
        };
    }

private:
    static constexpr Milliseconds firstWhileWaiting = 500;
    static constexpr Milliseconds periodWhileWaiting = 1000;

    void save(std::string_view kind) {
        const std::string_view screen = nameOf(game_.game().root().currentLabel());
        // The padded number makes the files sort in the order in which they were saved, as in
        // "0003-playpage-offer.png".
        game_.savePicture(folder_ / fmt::format("{:04}-{}-{}.png", ++count_, screen, kind));
    }

    TestGame& game_;
    std::filesystem::path folder_;
    int count_ = 0;
    Milliseconds nextWhileWaiting_ = firstWhileWaiting;
};

bool isMenu(Label label) {
    return label == Label::playpage || label == Label::levelpage;
}

// Returns the exit code: 0 at the end of the recipe or at the chosen screen, 1 when the player
// gets stuck.
int walk(const Options& options) {
    TestGame game(withSampleServices({.drawEveryFrame = options.everyFrame}));
    GameRoot& root = game.game().root();
    Player player(game, options.input);
    const auto giveUp = [&] {
        const auto picture = options.pictures / fmt::format("stuck-{}.png", nameOf(root.currentLabel()));
        game.savePicture(picture);
        fmt::print(stderr, "{}; see {}\n", player.trouble(), picture.string());
        return 1;
    };

    if (!player.playTo(Label::playpage)) {
        return giveUp();
    }
    // Opens the recipe's card, and so brings it into view on the carousel.
    root.levNum = options.recipe;
    // The label can be dereferenced because main has already checked the name. When the game is on
    // that screen already, as with the default, there is no jump.
    if (const Label first = *labelNamed(options.from); first != root.currentLabel()) {
        root.jumpTo(first);
        game.advanceTicks(1);
    }
    // Created only now, so the way to the title is not pictured.
    std::optional<Album> album;
    if (!options.pictures.empty()) {
        album.emplace(game, player, options.pictures);
    }

    // Each round handles one screen. The flag tells the menus before the recipe from the one after
    // it: playpage and levelpage leave it false, the first screen of the recipe sets it, and the
    // next menu then ends the walk.
    for (bool cooked = false;;) {
        const Label screen = root.currentLabel();
        fmt::print("{}\n", nameOf(screen));
        if ((cooked && isMenu(screen)) || nameOf(screen) == options.until) {
            return 0;
        }
        cooked = !isMenu(screen);
        // Plays on until the label changes, so a screen is printed once however many moves it
        // takes.
        if (!player.playUntil([&] { return root.currentLabel() != screen; })) {
            return giveUp();
        }
    }
}

}  // namespace
}  // namespace whisk

int main(int argc, char** argv) {
    using namespace whisk;
    // Serves both to check the option and to translate it, so the lookup after parsing always
    // finds its entry.
    const std::map<std::string, InputStyle> styles{
        {"touch", InputStyle::touch}, {"taps", InputStyle::taps}, {"mouse", InputStyle::mouse}};
    // For CLI11 an empty text means that the value is valid, and any other text is the complaint
    // to print.
    const auto isLabel = [](const std::string& name) {
        return labelNamed(name) ? "" : "no screen has that label";
    };

    Options options;
    std::string input = "touch";
    CLI::App app("Plays a recipe without a window by following the hints.");
    app.add_option("--recipe", options.recipe, "The recipe's card")->check(CLI::Range(1, recipeCount));
    app.add_option("--input", input, "A finger that drags, one that only taps, or a mouse")
        ->check(CLI::IsMember(styles));
    app.add_option("--from", options.from, "Jump from the title straight to this screen")->check(isLabel);
    app.add_option("--until", options.until, "Stop on reaching this screen")->check(isLabel);
    app.add_option("--pictures", options.pictures, "Save a PNG of every offer and animation in this folder");
    app.add_flag("--every-frame", options.everyFrame, "Draw every frame, as the game does, to be profiled");
    CLI11_PARSE(app, argc, argv);
    options.input = styles.at(input);

    try {
        return walk(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
