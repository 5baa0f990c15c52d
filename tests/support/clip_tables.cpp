/*
 * Checks a clip's timing against the artwork and returns what is wrong as text. checkOrder looks
 * at the frame numbers alone, then checkPictures puts the clip on a test stage and draws it. Both
 * add to one list, so a row out of order still has its pictures looked at, and an ArtworkError
 * ends the drawing without losing the faults found before it.
 */
#include "support/clip_tables.h"

#include <fmt/core.h>

#include "runtime/artwork/error.h"
#include "runtime/library.h"
#include "support/test_stage.h"

namespace whisk {
namespace {

constexpr int looksPerSegment = 4;
/// Small, so that a look is quick.
constexpr int lookWidth = 160;
constexpr int lookHeight = 96;

void checkOrder(const ClipTiming& timing, std::vector<std::string>& faults) {
    int rest = timing.rest;
    for (const ClipTiming::Span& segment : timing.segments) {
        if (segment.stop <= rest) {
            faults.push_back(fmt::format("stop {} does not follow frame {}", segment.stop, rest));
        }
        for (const Cue& each : segment.cues) {
            // A segment reaches from just after the last stop up to and including its own: after a
            // stop at 10, a segment ending at 20 takes cues from 11 to 20.
            if (each.frame <= rest || each.frame > segment.stop) {
                faults.push_back(fmt::format("the cue at {} lies outside its segment", each.frame));
            }
        }
        rest = segment.stop;
    }
}

void checkPictures(const ClipTiming& timing, std::vector<std::string>& faults) {
    TestStage test;
    Stage& stage = test.stage();
    timeClip(stage.library(), timing);
    Clip& clip = stage.library().addClip(stage, timing.symbol);
    // A clip that lies outside the middle of the stage is moved into view, since otherwise its
    // looks could all be the same empty picture and it would seem to stand still.
    if (!clip.stageBounds().intersects({.x = 320, .y = 192, .width = 640, .height = 384})) {
        clip.setPosition({640, 600});
    }
    const auto lookAt = [&](int frame) {
        clip.gotoAndStop(frame);
        return stage.snapshot(lookWidth, lookHeight).pixels;
    };
    int rest = timing.rest;
    for (const ClipTiming::Span& segment : timing.segments) {
        const auto before = lookAt(rest);
        bool moves = false;
        for (int look = 1; look <= looksPerSegment; ++look) {
            // From 10 to 30 this looks at 15, 20, 25 and 30. Multiplying before dividing keeps the
            // steps of short segments apart, and |= goes on drawing after the first difference, so
            // that a later frame that cannot be drawn is still found.
            moves |= lookAt(rest + (segment.stop - rest) * look / looksPerSegment) != before;
        }
        if (!moves) {
            faults.push_back(fmt::format("nothing moves from frame {} to {}", rest, segment.stop));
        }
        rest = segment.stop;
    }
    for (const Cue& each : timing.cues) {
        // The picture is not used: drawing the frame is enough to raise an ArtworkError if it
        // cannot be shown.
        lookAt(each.frame);
    }
}

}  // namespace

std::vector<std::string> clipFaults(const ClipTiming& timing) {
    std::vector<std::string> faults;
    checkOrder(timing, faults);
    try {
        checkPictures(timing, faults);
    } catch (const ArtworkError& error) {
        faults.emplace_back(error.what());
    }
    return faults;
}

}  // namespace whisk
