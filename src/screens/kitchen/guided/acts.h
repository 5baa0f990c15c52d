// The words in which a guided kitchen's chain is written. Most acts happen at once; the last few wait for
// time, a clip or the player.
//
// A `part` is a path of instance names, looked up in the kitchen clip and then in the screen. An
// `instruction` is a frame of the instruction clip `arrowMc`, and `held` one of the carry cursor `dragMc`.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "runtime/task.h"

namespace whisk::guided {

using Part = std::string;
using Parts = std::vector<Part>;

/// The frame on which the instruction clip and the gesture clip show nothing.
inline constexpr int blank = 1;
/// The instruction clip's spot to tap, or to drop something on.
inline constexpr const char* hitClip = "arrowMc.hitClip";

// At once.

/// The sound of things coming or going.
struct Panel {};
/// Sends the kitchen clip to the frame of that stage.
struct EnterStage {
    int stage;
};
struct ZoomIn {
    Parts parts;
};
struct ZoomOut {
    Parts parts;
};
struct FadeIn {
    Part part;
};
struct Show {
    Parts parts;
};
struct Hide {
    Parts parts;
};
/// Plays on from where the part rests, or from the frame `from`.
struct Play {
    Part part;
    int from = 0;
};
/// One frame on.
struct Advance {
    Part part;
};
struct GoTo {
    Part part;
    int frame;
};
/// Puts a thing on the pointer, and shows where it goes.
struct Carry {
    int held;
    int instruction = blank;
    bool showsPointer = false;  ///< the system's
};
struct EndCarry {};
/// Zooms the praise bubble in, on a praise chosen by chance.
struct Praise {};
struct EndPraise {};
struct StarBurst {};
/// A line for the debug log.
struct Trace {
    std::string line;
};

// Waiting.

struct Wait {
    Milliseconds length;
};
/// Until a clip calls the step of the next row.
struct AwaitClip {};
/// Arms the part until the pointer comes onto it. The acts that follow hide it or start the carry.
struct Pick {
    Part part;
    int instruction;
};
/// Until the carried thing touches the target, which ends the carry.
struct DropOn {
    Part target;
};
/// Until the pointer comes onto the tap spot of that instruction.
struct Tap {
    int instruction;
};
/// Until the carried tool has been drawn along the path on this frame of the gesture clip `arrowClip`.
struct FollowPath {
    int gesture;
};
/// Each move of the pressed mixer on the target takes the mixed clip one frame on, until a clip calls the
/// next row's step or the mixed clip is on its last frame.
struct Mix {
    Part mixed;
    Part target;
    bool pressNeedsContact = false;
};
/// Until the done button is pressed, which leaves the screen.
struct AwaitDone {};

using Act = std::variant<Panel, EnterStage, ZoomIn, ZoomOut, FadeIn, Show, Hide, Play, Advance, GoTo, Carry,
                         EndCarry, Praise, EndPraise, StarBurst, Trace, Wait, AwaitClip, Pick, DropOn, Tap,
                         FollowPath, Mix, AwaitDone>;

}  // namespace whisk::guided
