/*
 * Turns the timing of a clip into behaviour, in two halves that read the same ClipTiming and so
 * agree on the frames. timeClip writes the stops and the sounding frames into the library as
 * parameters of the symbol. bindClip gives the clips of that symbol frame scripts that stop the
 * clip, sound its cues and report the index of a segment that has ended.
 */
#include "screens/kitchen/step_clip.h"

#include <map>
#include <memory>
#include <string>

#include "runtime/library.h"
#include "runtime/scope.h"
#include "shell/game_root.h"

namespace whisk {
namespace {

struct FrameScript {
    bool rests = false;
    std::vector<Cue> cues;
    std::optional<std::size_t> endedSegment;
};

// Merges everything that happens on one frame into one entry, since a frame gets a single script.
// With a rest of 1, a segment that stops at 60 and a cue on 11, the keys are 1, 11 and 60, and
// only 1 and 60 rest. Segments need different stops: on a shared one the later index would replace
// the earlier.
std::map<int, FrameScript> scriptsOf(const ClipTiming& timing) {
    std::map<int, FrameScript> scripts;
    const auto addCues = [&scripts](const std::vector<Cue>& cues) {
        for (const Cue& each : cues) {
            scripts[each.frame].cues.push_back(each);
        }
    };
    scripts[timing.rest].rests = true;
    addCues(timing.cues);
    for (std::size_t index = 0; index < timing.segments.size(); ++index) {
        const ClipTiming::Span& segment = timing.segments[index];
        addCues(segment.cues);
        scripts[segment.stop].rests = true;
        scripts[segment.stop].endedSegment = index;
    }
    return scripts;
}

void sound(GameRoot& root, const Cue& cue) {
    if (!cue.sound) {
        root.stopCommon();
    } else if (cue.stopsOthers) {
        root.commonSnd(*cue.sound);
    } else {
        root.playSound(*cue.sound);
    }
}

// Silences are left out: cues of a sound on 61 and a silence on 140 give "61". The "0" for none
// keeps the segment's place in the list that timeClip separates by spaces.
std::string soundingFrames(const std::vector<Cue>& cues) {
    std::string frames;
    for (const Cue& each : cues) {
        if (each.sound) {
            frames += (frames.empty() ? "" : ",") + std::to_string(each.frame);
        }
    }
    return frames.empty() ? "0" : frames;
}

/// What the clips of one symbol share. Their scripts only rest once the scope has ended.
struct Scripting {
    GameRoot& root;
    std::map<int, FrameScript> scripts;
    std::function<void(std::size_t)> onStop;
    Handle binding;

    void run(Clip& clip) const {
        // Relies on the clip standing on the frame whose script is running, as at() throws for a
        // frame without an entry.
        const FrameScript& script = scripts.at(clip.currentFrame());
        if (script.rests) {
            clip.stop();
        }
        if (!binding.active()) {
            return;
        }
        for (const Cue& each : script.cues) {
            sound(root, each);
        }
        // Comes last because the callback may run the next step at once, and that step may move
        // the clip on; stopping after it would undo the move.
        if (script.endedSegment) {
            onStop(*script.endedSegment);
        }
    }
};

}  // namespace

std::vector<Cue> cuesAt(const std::vector<int>& frames, Sound sound) {
    std::vector<Cue> cues;
    cues.reserve(frames.size());
    for (const int frame : frames) {
        cues.push_back(cue(frame, sound));
    }
    return cues;
}

void timeClip(Library& library, const ClipTiming& timing) {
    std::string stops = std::to_string(timing.rest);
    std::string cues;
    for (const ClipTiming::Span& segment : timing.segments) {
        stops += " " + std::to_string(segment.stop);
        cues += (cues.empty() ? "" : " ") + soundingFrames(segment.cues);
    }
    library.setParameters(timing.symbol, {{"stops", stops}, {"cues", cues.empty() ? "0" : cues}});
}

void bindClip(GameRoot& root, Scope& scope, const ClipTiming& timing,
              std::function<void(std::size_t)> onStop) {
    // Shared with the frame scripts, which can outlive this call and still need the frames and the
    // binding to know whether they may do more than rest.
    const auto scripting = std::make_shared<Scripting>(root, scriptsOf(timing), std::move(onStop));
    const bool runsIn = timing.rest > 1;
    scripting->binding = scope.bind(timing.symbol, [scripting, runsIn](Clip& clip) {
        for (const auto& entry : scripting->scripts) {
            clip.setFrameScript(entry.first, [scripting, &clip] { scripting->run(clip); });
        }
        if (runsIn) {
            clip.play();
        }
    });
}

void callAfter(Scope& scope, Milliseconds delay, Callback call) {
    // Called directly, so the step has finished before the script of the stop frame returns.
    if (delay == atOnce) {
        call();
    } else {
        scope.after(delay, std::move(call));
    }
}

}  // namespace whisk
