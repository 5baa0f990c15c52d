// What one frame of a kitchen costs at 1280 by 768, beside a plain copy of that many pixels.
#include <benchmark/benchmark.h>

#include <cmath>

#include "runtime/library.h"
#include "support/test_stage.h"

namespace whisk {
namespace {

/// A furnished room, a bowl and six ingredients, drawn once so that their pictures are at hand.
class Kitchen {
public:
    Kitchen() {
        put("kitchen/rooms/room1", {0, 0});
        put("kitchen/vessels/bowl", {640, 660});
        double x = 90;
        for (const char* good : {"milk", "cocoa", "sugar", "butter", "eggs", "flour"}) {
            last_ = &put(std::string("goods/") + good, {x, 670});
            // Three things stand on each side of the bowl at 640: x runs 90, 230, 370, then jumps
            // by 540 to 910, 1050 and 1190. The numbers are whole, so the comparison is exact.
            x += x == 370 ? 540 : 140;
        }
        draw();
    }

    Stage& stage() { return test_.stage(); }
    // Relies on flour being the last name in the constructor's list.
    Node& flour() { return *last_; }

    /// Answers with the number of pixels drawn.
    int draw() {
        int pixels = 0;
        for (const PixelRect& area : stage().draw(window_.view())) {
            pixels += area.width * area.height;
        }
        return pixels;
    }

private:
    // The reference stays good after the local pointer goes, because the picture is now a child of
    // the stage.
    Node& put(const std::string& art, Point position) {
        const auto picture = stage().library().picture(art);
        picture->setPosition(position);
        stage().addChild(picture);
        return *picture;
    }

    TestStage test_;
    Image window_ = Image::filled(1280, 768);
    Node* last_ = nullptr;
};

// The yardstick for the others: 983,040 pixels copied a turn.
void plainCopy(benchmark::State& state) {
    const Image from = Image::filled(1280, 768, 1);
    Image to = from;
    for ([[maybe_unused]] auto turn : state) {
        std::ranges::copy(from.pixels, to.pixels.begin());
        // Keeps the compiler from dropping a copy that nobody reads.
        benchmark::ClobberMemory();
    }
}

void fullRedraw(benchmark::State& state) {
    Kitchen kitchen;
    for ([[maybe_unused]] auto turn : state) {
        // Without this the unchanged stage would have nothing to paint after the first draw.
        kitchen.stage().redrawAll();
        kitchen.draw();
    }
}

void carryOneThing(benchmark::State& state) {
    Kitchen kitchen;
    double angle = 0;
    for ([[maybe_unused]] auto turn : state) {
        angle += 0.03;
        // Sweeps x from 140 to 1140 and y from 400 to 640, across the room and the bowl. A turn
        // moves the flour at most 15 pixels sideways and about 11 up or down: the first puts it
        // near 655, 639.5. A full round takes about 209 turns.
        kitchen.flour().setPosition({640 + 500 * std::sin(angle), 520 + 120 * std::cos(3 * angle)});
        kitchen.draw();
    }
}

// Time passes but nothing moves, so this measures what it costs to find that there is nothing to
// paint.
void stillScreen(benchmark::State& state) {
    Kitchen kitchen;
    double pixels = 0;
    for ([[maybe_unused]] auto turn : state) {
        kitchen.stage().advanceTo(kitchen.stage().now() + FrameDriver::frameLength);
        pixels += kitchen.draw();
    }
    // The sum over all turns, not the number for one frame, so anything above 0 means that a still
    // screen was painted.
    state.counters["pixels drawn"] = pixels;
}

BENCHMARK(plainCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(fullRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(carryOneThing)->Unit(benchmark::kMicrosecond);
BENCHMARK(stillScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace whisk
