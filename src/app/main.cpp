/*
 * Starts the program. `main` turns the arguments into settings or an early exit, and `play` builds
 * the window, stage, device and game in that order, then stays in the main loop until it returns.
 * A `std::exception` on the way ends as a line on stderr and a failure code.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <fmt/core.h>

#include "app/game.h"
#include "app/main_loop.h"
#include "app/memory.h"
#include "app/settings.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/sdl_window.h"
#include "runtime/log.h"
#include "runtime/stage.h"
#include "version.h"

namespace whisk {
namespace {

void play(const Settings& settings) {
    keepMemorySmall();
    log::setVerbose(settings.verbose);
    // A server that hangs up is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);

    const auto assets = findAssets();
    SdlWindow window(applicationName, settings.window);
    const auto stage = std::make_shared<Stage>(assets, std::random_device()());
    DesktopDevice desktop(window, *stage, assets, settings.services);
    // Declared last and so destroyed first, while the stage and the device it refers to are still
    // alive.
    const Game game(*stage, desktop.device());
    runMainLoop(window, *stage, desktop.device());
}

}  // namespace
}  // namespace whisk

int main(int argc, char** argv) {
    try {
        const auto settings = whisk::readSettings({argv + 1, argv + argc});
        if (const auto* early = std::get_if<whisk::EarlyExit>(&settings)) {
            // Text the player asked for goes to stdout; a usage mistake goes to stderr.
            std::fputs(early->text.c_str(), early->code == EXIT_SUCCESS ? stdout : stderr);
            return early->code;
        }
        whisk::play(std::get<whisk::Settings>(settings));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "little-whisk: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
