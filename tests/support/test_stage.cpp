/*
 * Drives a stage on a fake device with a clock that moves only when a test asks. Time and input
 * both end in `frame`, the one place that sets the clock forward and calls the frame driver; the
 * pointer calls get there through `sendPointer` and `send`. `reset` builds the stage, the services
 * on it and the driver, first from the constructor and then for each new run. Drawing goes to one
 * window picture that is kept between frames.
 */
#include "support/test_stage.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/desktop/disk_files.h"
#include "platform/image_coding.h"
#include "platform/sample/sample_ad_network.h"
#include "runtime/scope.h"

namespace whisk {

TestStage::TestStage(TestOptions options) : options_(std::move(options)) {
    fake_.system.facts.screenWidth = options_.width;
    fake_.system.facts.screenHeight = options_.height;
    // Runs once only, so a later `reset` keeps what the fakes were told here.
    if (options_.prepare) {
        options_.prepare(fake_);
    }
    reset();
}

void TestStage::reset() {
    fake_.stores.close();
    fake_.system.quitAsked = false;
    // The services stand on the old stage, so they are let go before it is replaced.
    pluggedIn_.reset();
    sampleAds_.reset();
    stage_ = std::make_shared<Stage>(testAssets(), options_.seed);
    if (options_.sampleAds) {
        sampleAds_ = std::make_shared<SampleAdNetwork>(*stage_);
        fake_.device.adNetwork = sampleAds_.get();
    }
    // Comes after the sample ads, so that `plugIn` can put another ad network in their place, and
    // before the driver is made for the device.
    if (options_.plugIn) {
        pluggedIn_ = options_.plugIn(*stage_, fake_);
    }
    driver_.emplace(*stage_, fake_.device);
    now_ = 0;
    pressed_ = false;
}

void TestStage::advance(Milliseconds length) {
    const Milliseconds end = now_ + length;
    // Runs at least one frame, even for a length of 0, and cuts the last one short to end on time:
    // from 0, 40 ms gives frames at about 16.7, 33.3 and 40.
    do {
        frame(std::min(end, now_ + FrameDriver::frameLength));
    } while (now_ < end);
}

// Counts the stage's own ticks rather than frames. The check of `running` ends the wait when the
// game quits before enough ticks have come.
void TestStage::advanceTicks(int ticks) {
    Scope counter(*stage_);
    counter.onTick([&ticks] { --ticks; });
    while (ticks > 0 && running()) {
        frame(now_ + FrameDriver::frameLength);
    }
}

bool TestStage::advanceUntil(const std::function<bool()>& done, Milliseconds limit) {
    const Milliseconds end = now_ + limit;
    // The condition is tested before the time, so one that already holds costs no frame, and one
    // met by the very last frame still counts.
    while (!done()) {
        if (now_ >= end) {
            return false;
        }
        frame(now_ + FrameDriver::frameLength);
    }
    return true;
}

void TestStage::press(Point position) {
    position_ = position;
    pressed_ = true;
    // Each press is a new finger with its own id, starting at 1; its moves and its release carry
    // the same id.
    ++finger_;
    sendPointer(Input::Kind::down);
}

void TestStage::move(Point position) {
    position_ = position;
    // The position is kept even when nothing is sent, so a later `glide` starts from there.
    if (pressed_ || options_.hand == Hand::mouse) {
        sendPointer(Input::Kind::move);
    }
    advanceTicks(1);
}

void TestStage::glide(Point to, int moves) {
    const Point from = position_;
    // Counts down so that the last move has a share of 0 and lands exactly on `to`. From 0 to 80
    // in 8 moves, the first has 7/8 left and goes to 10. With 0 moves nothing happens.
    for (int left = moves - 1; left >= 0; --left) {
        move(to + (from - to) * (double(left) / moves));
    }
}

void TestStage::release() {
    pressed_ = false;
    sendPointer(Input::Kind::up);
}

void TestStage::tap(Point position) {
    press(position);
    advanceTicks(1);
    release();
}

void TestStage::drag(Point from, Point to, int moves) {
    press(from);
    glide(to, moves);
    release();
}

Point TestStage::centreOf(const Node& node) {
    return node.stageBounds().centre();
}

void TestStage::resize(int width, int height) {
    // Both copies must change together: the device's facts tell the game its size, and `draw`
    // makes the window picture from the options.
    options_.width = fake_.system.facts.screenWidth = width;
    options_.height = fake_.system.facts.screenHeight = height;
    send({.kind = Input::Kind::exposed});
    draw();
}

void TestStage::send(const Input& input) {
    if (onInput) {
        onInput(input);
    }
    // The frame has the present time, so input by itself does not move the clock.
    frame(now_, {&input, 1});
}

const Image& TestStage::picture() {
    draw();
    return window_;
}

void TestStage::savePicture(const std::filesystem::path& png) {
    // Made absolute first, because a bare file name has an empty parent path.
    DiskFiles disk({.storage = std::filesystem::absolute(png).parent_path()});
    if (!disk.write(Folder::storage, png.filename().native(), encodePng(picture()))) {
        throw std::runtime_error("cannot write " + png.string());
    }
}

void TestStage::frame(Milliseconds now, std::span<const Input> inputs) {
    const auto start = std::chrono::steady_clock::now();
    now_ = now;
    driver_->frame(now, inputs);
    // The fake system only notes the wish to quit, so the closing of the window is played here, in
    // a second frame at the same time.
    if (fake_.system.quitAsked) {
        const Input close{.kind = Input::Kind::close};
        driver_->frame(now, {&close, 1});
    }
    if (options_.drawEveryFrame) {
        draw();
    }
    if (options_.onFrame) {
        options_.onFrame(
            std::chrono::duration<Milliseconds, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
}

void TestStage::sendPointer(Input::Kind kind) {
    send({.kind = kind,
          .pointer = options_.hand == Hand::mouse ? Pointer::mouse : finger_,
          .position = position_});
}

void TestStage::draw() {
    // A new picture is made only when the size changes. Otherwise the old pixels must stay, as the
    // stage paints only the areas that it returns.
    if (window_.width != options_.width || window_.height != options_.height) {
        window_ = Image::filled(options_.width, options_.height);
    }
    for (const PixelRect& damage : stage_->draw(window_.view())) {
        drawnPixels_ += damage.width * damage.height;
    }
}

}  // namespace whisk
