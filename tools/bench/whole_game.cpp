// Plays all seven recipes with every frame drawn, and reports frame times and memory.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <thread>
#include <utility>

#include "runtime/library.h"
#include "support/player/player.h"
#include "support/sample_promotion.h"
#include "support/sample_services.h"

namespace whisk {
namespace {

using Duration = std::chrono::duration<Milliseconds, std::milli>;

/// A line of the kernel's report on this process, in megabytes.
double megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field + ":") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// The game, on its title, with the sample services and a player.
class Playthrough {
public:
    struct Frame {
        Milliseconds took;
        Label screen;
        bool drew;
    };

    Playthrough(int width, int height) : game_(optionsFor(width, height)), player_(game_) {
        if (!player_.playTo(Label::playpage)) {
            throw std::runtime_error("the title did not come");
        }
        recording_ = true;
    }

    void playAllRecipes() {
        if (!player_.playTo(Label::deco5) || !player_.playTo(Label::playpage)) {
            throw std::runtime_error(player_.trouble());
        }
    }

    /// Until the last screen's pictures are gone and the next one's are made.
    void settle() {
        game_.advance(5000);
        while (game_.stage().library().pictures().preparing()) {
            std::this_thread::sleep_for(Duration(FrameDriver::frameLength));
        }
    }

    void stopRecording() { recording_ = false; }
    std::vector<Frame>& frames() { return frames_; }
    Milliseconds played() const { return game_.now(); }

private:
    TestOptions optionsFor(int width, int height) {
        return withSampleServices({.drawEveryFrame = true,
                                   .width = width,
                                   .height = height,
                                   .prepare = [this](FakeDevice& fake) { timeServer(fake); },
                                   .onFrame = [this](Milliseconds took) { endFrame(took); }});
    }

    /// The server answers inside a frame here, but on a thread of its own in the real game.
    void timeServer(FakeDevice& fake) {
        const std::string& base = fake.device.settings.promotionUrl;
        fake.http.respond(base, [this, server = samplePromotionAt(base)](const HttpRequest& request) {
            const auto start = std::chrono::steady_clock::now();
            auto response = server(request);
            serving_ += Duration(std::chrono::steady_clock::now() - start).count();
            return response;
        });
    }

    void endFrame(Milliseconds took) {
        took -= std::exchange(serving_, 0);
        const auto drawn = game_.drawnPixels() - std::exchange(drawnBefore_, game_.drawnPixels());
        if (recording_) {
            frames_.push_back({took, game_.game().root().currentLabel(), drawn > 0});
        }
        // The virtual clock skips the rest of the frame, in which the workers of a real game would go on.
        const Milliseconds rest = game_.now() - std::exchange(lastFrame_, game_.now()) - took;
        if (recording_ && game_.stage().library().pictures().preparing()) {
            std::this_thread::sleep_for(Duration(rest));
        }
    }

    bool recording_ = false;
    Milliseconds lastFrame_ = 0;
    Milliseconds serving_ = 0;  ///< in this frame
    std::int64_t drawnBefore_ = 0;
    std::vector<Frame> frames_;
    TestGame game_;
    Player player_;
};

void frameTimes(benchmark::State& state) {
    Playthrough playthrough(int(state.range(0)), int(state.range(1)));
    for ([[maybe_unused]] auto turn : state) {
        playthrough.playAllRecipes();
    }
    auto& frames = playthrough.frames();
    std::ranges::sort(frames, {}, &Playthrough::Frame::took);
    const Milliseconds busy = std::accumulate(frames.begin(), frames.end(), 0.0,
                                              [](double sum, const auto& frame) { return sum + frame.took; });
    state.counters["busy %"] = 100 * busy / playthrough.played();
    state.counters["longest ms"] = frames.back().took;
    std::string longest;
    for (auto frame = frames.rbegin(); frame != frames.rbegin() + 5; ++frame) {
        longest += fmt::format("{} {:.0f} ", nameOf(frame->screen), frame->took);
    }
    state.SetLabel(longest);

    // Frames in which nothing changed would flatter the percentile.
    std::erase_if(frames, [](const auto& frame) { return !frame.drew; });
    state.counters["frames drawn"] = double(frames.size());
    state.counters["p99 ms"] = frames[frames.size() * 99 / 100].took;
}

void memoryOverFiveRounds(benchmark::State& state) {
    Playthrough playthrough(1280, 768);
    playthrough.stopRecording();
    std::vector<double> resident;
    for ([[maybe_unused]] auto turn : state) {
        playthrough.playAllRecipes();
        playthrough.settle();
        resident.push_back(megabytes("VmRSS"));
    }
    state.counters["peak MB"] = megabytes("VmHWM");
    state.counters["growth 2-5 MB"] = resident.back() - resident.at(1);
    state.SetLabel(fmt::format("{:.1f}", fmt::join(resident, " ")));
}

// Memory first: the peak is the whole process's.
BENCHMARK(memoryOverFiveRounds)->Iterations(5)->Unit(benchmark::kSecond);
BENCHMARK(frameTimes)->Args({1280, 768})->Args({2560, 1536})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace whisk
