// An empty stage on a fake device and a virtual clock, with real input handling and real drawing: for
// testing one piece by itself. TestGame puts the whole game on it. Positions are the stage's.
#pragma once

#include <optional>

#include "app/frame_driver.h"
#include "runtime/stage.h"
#include "support/fake_device.h"

namespace whisk {

enum class Hand { finger, mouse };

struct TestOptions {
    std::uint64_t seed = 1;
    Hand hand = Hand::finger;
    /// Off is much quicker; `picture` draws either way.
    bool drawEveryFrame = false;
    int width = 1280;  ///< of the window
    int height = 768;
    /// The sample ad network, with its cards on the stage, in place of the fake one.
    bool sampleAds = false;
    /// Scripts the fakes before anything runs.
    std::function<void(FakeDevice&)> prepare;
    /// Runs before every start, for services that stand on the stage. What it gives lives until the next one.
    std::function<std::shared_ptr<void>(Stage&, FakeDevice&)> plugIn;
    /// Hears how much real time each frame took, its drawing included; for the benchmarks.
    std::function<void(Milliseconds)> onFrame;
};

class TestStage {
public:
    explicit TestStage(TestOptions options = {});

    Stage& stage() { return *stage_; }
    FakeDevice& fake() { return fake_; }
    Device& device() { return fake_.device; }
    /// False once the window was closed or the game has quit.
    bool running() const { return driver_->running(); }

    // Time passes in frames, 60 to the second.

    Milliseconds now() const { return now_; }
    void advance(Milliseconds length);
    void advanceTicks(int ticks);
    /// The machine was busy: the next frame comes that much later.
    void stall(Milliseconds length) { frame(now_ + length); }
    /// False if `limit` passes first.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& done, Milliseconds limit = 30'000);

    // The pointer. Pressing and releasing take no time; each move takes a tick, so that handlers hear it.

    void setHand(Hand hand) { options_.hand = hand; }
    void press(Point position);
    /// A finger that is not on the screen moves unnoticed.
    void move(Point position);
    /// In a straight line, a move a tick.
    void glide(Point to, int moves = 8);
    void release();
    /// Held for one tick.
    void tap(Point position);
    void tap(const Node& node) { tap(centreOf(node)); }
    void drag(Point from, Point to, int moves = 8);
    static Point centreOf(const Node& node);

    // The rest of the window.

    void key(Key key) { send({.kind = Input::Kind::key, .key = key}); }
    void activate() { send({.kind = Input::Kind::activate}); }
    void deactivate() { send({.kind = Input::Kind::deactivate}); }
    void close() { send({.kind = Input::Kind::close}); }
    void resize(int width, int height);
    /// Any input, such as a second finger's.
    void send(const Input& input);
    /// Hears every input before the game does.
    std::function<void(const Input&)> onInput;

    // Pixels.

    /// What the player sees now.
    const Image& picture();
    /// Makes missing folders. Throws when it cannot write.
    void savePicture(const std::filesystem::path& png);
    /// How many have been drawn so far; a still screen adds none.
    std::int64_t drawnPixels() const { return drawnPixels_; }

protected:
    /// A new process on the same device: a new stage, the clock at 0, the stores read from their files again.
    void reset();

private:
    void frame(Milliseconds now, std::span<const Input> inputs = {});
    void sendPointer(Input::Kind kind);
    void draw();

    TestOptions options_;
    std::shared_ptr<Stage> stage_;
    FakeDevice fake_;
    std::shared_ptr<AdNetwork> sampleAds_;
    std::shared_ptr<void> pluggedIn_;
    std::optional<FrameDriver> driver_;
    Image window_;
    Milliseconds now_ = 0;
    Point position_;
    Pointer::Id finger_ = 0;
    bool pressed_ = false;
    std::int64_t drawnPixels_ = 0;
};

}  // namespace whisk
