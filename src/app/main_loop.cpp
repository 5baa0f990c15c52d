#include "app/main_loop.h"

#include <algorithm>

#include "app/frame_driver.h"
#include "runtime/stage.h"

namespace whisk {
namespace {

/// A sleep ends a little late. Up to this much is made up for, or 60 frames would take over a second.
constexpr Milliseconds oversleep = 2;

void show(Stage& stage, Window& window) {
    window.setCursor(stage.pointer().cursor());
    const PixelView surface = window.surface();
    if (surface.pixels == nullptr) {
        stage.redrawAll();
        return;
    }
    const auto damage = stage.draw(surface);
    if (!damage.empty()) {
        window.present(damage);
    }
}

}  // namespace

void runMainLoop(Window& window, Stage& stage, Device& device) {
    // The first frame loads the sounds, and the player should not look at an empty window meanwhile.
    show(stage, window);
    FrameDriver driver(stage, device);
    // The game's clock starts here, however long the loading took.
    const Milliseconds origin = window.now() - stage.now();
    const auto clock = [&] { return window.now() - origin; };

    Milliseconds earliest = clock();
    while (true) {
        const auto inputs = window.waitForInput(std::max(0.0, driver.nextDue() - clock()));
        const Milliseconds now = clock();
        driver.frame(now, inputs);
        if (!driver.running()) {
            return;
        }
        show(stage, window);
        earliest = std::max(earliest, now - oversleep) + FrameDriver::frameLength;
        window.sleep(std::max(0.0, earliest - clock()));
    }
}

}  // namespace whisk
