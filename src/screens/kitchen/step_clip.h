// The protocol between a kitchen and the clips that animate its steps. The kitchen plays a clip; the clip
// runs one segment, sounds its cues, rests on the segment's stop frame and calls the kitchen's next step.
// A kitchen lists its clips in a table, typed by its own enum of steps:
//
//     {.symbol = "bowl", .segments = {
//         {.stop = 60, .cues = {cue(11, Sound::powder2)}, .step = Step::armNext},
//         {.stop = 150, .cues = {alone(61, Sound::blender), silence(140)}, .step = Step::endStage}}}
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/task.h"
#include "services/sound/sounds.h"

namespace whisk {

class GameRoot;
class Library;
class Scope;

/// What is heard when a clip enters a frame.
struct Cue {
    int frame = 0;
    std::optional<Sound> sound;
    bool stopsOthers = false;
};

/// Over whatever else is playing.
constexpr Cue cue(int frame, Sound sound) {
    return {.frame = frame, .sound = sound};
}
/// A machine's long sound, which first stops every effect.
constexpr Cue alone(int frame, Sound sound) {
    return {.frame = frame, .sound = sound, .stopsOthers = true};
}
constexpr Cue silence(int frame) {
    return {.frame = frame, .stopsOthers = true};
}
/// One sound on each of several frames.
std::vector<Cue> cuesAt(const std::vector<int>& frames, Sound sound);

/// As a delay: inside the script of the stop frame.
inline constexpr Milliseconds atOnce = 0;

/// The frames after one rest up to the next. On the stop frame the clip rests, that frame's cues sound,
/// `write` runs, and `step` is called or scheduled.
template <class Step>
struct Segment {
    int stop = 0;
    std::vector<Cue> cues;
    std::optional<Step> write;          ///< changes the kitchen's state, always at once
    std::optional<Step> step;           ///< none: the clip only rests
    std::optional<Milliseconds> delay;  ///< none: the clip's
};

template <class Step>
struct StepClip {
    std::string_view symbol;  ///< of a clip at the top of a clip file
    int rest = 1;             ///< a later frame than 1 lets the clip play up to it by itself
    Milliseconds delay = 800;
    std::vector<Segment<Step>> segments;
    std::vector<Cue> cues;  ///< on frames that the kitchen steps to, outside the segments' motions
};

template <class Step>
using StepClips = std::vector<StepClip<Step>>;

/// A row without its steps: all that the artwork has to agree with.
struct ClipTiming {
    struct Span {
        int stop = 0;
        std::vector<Cue> cues;
    };

    std::string_view symbol;
    int rest = 1;
    std::vector<Span> segments;
    std::vector<Cue> cues;
};

template <class Step>
ClipTiming timingOf(const StepClip<Step>& clip) {
    ClipTiming timing{.symbol = clip.symbol, .rest = clip.rest, .cues = clip.cues};
    for (const Segment<Step>& segment : clip.segments) {
        timing.segments.push_back({segment.stop, segment.cues});
    }
    return timing;
}

/// Gives the symbol the parameters that time its motions: `stops` ("1 60 150") and, for each segment, the
/// frames of its sounds as `cues` ("11 61,75"; 0 for none).
void timeClip(Library& library, const ClipTiming& timing);

template <class Step>
void timeClips(Library& library, const StepClips<Step>& table) {
    for (const StepClip<Step>& clip : table) {
        timeClip(library, timingOf(clip));
    }
}

/// Scripts the rests and cues of every clip of that symbol made while `scope` lasts. `onStop` gets the index
/// of the segment that has ended.
void bindClip(GameRoot& root, Scope& scope, const ClipTiming& timing,
              std::function<void(std::size_t)> onStop);

/// Runs `call` now if `delay` is `atOnce`.
void callAfter(Scope& scope, Milliseconds delay, Callback call);

/// Scripts a table's clips for one visit to a screen; call it before the screen opens its clip. `run` takes
/// a Step. The table must outlive the scope.
template <class Step, class Run>
void bindClips(GameRoot& root, Scope& scope, const StepClips<Step>& table, Run run) {
    for (const StepClip<Step>& clip : table) {
        bindClip(root, scope, timingOf(clip), [&scope, &clip, run](std::size_t index) {
            const Segment<Step>& segment = clip.segments[index];
            if (segment.write) {
                run(*segment.write);
            }
            if (segment.step) {
                callAfter(scope, segment.delay.value_or(clip.delay),
                          [run, step = *segment.step] { run(step); });
            }
        });
    }
}

}  // namespace whisk
