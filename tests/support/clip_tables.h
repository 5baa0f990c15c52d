// Holds a kitchen's table of step clips against the artwork.
#pragma once

#include <string>
#include <vector>

#include "screens/kitchen/step_clip.h"

namespace whisk {

/// What is wrong with one row: frames out of order, a cue outside its segment, a missing symbol or frame, a
/// frame that cannot be drawn, or a segment through which the picture stands still.
std::vector<std::string> clipFaults(const ClipTiming& timing);

/// Expect it to be empty.
template <class Step>
std::vector<std::string> clipTableFaults(const StepClips<Step>& table) {
    std::vector<std::string> faults;
    for (const StepClip<Step>& clip : table) {
        for (const std::string& fault : clipFaults(timingOf(clip))) {
            faults.push_back(std::string(clip.symbol) + ": " + fault);
        }
    }
    return faults;
}

}  // namespace whisk
