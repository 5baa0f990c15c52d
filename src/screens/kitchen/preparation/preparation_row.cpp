/*
 * Builds a step clip's table entry from stop frames and cues, with one call-back shared by the
 * segments and no delay before it.
 */
#include "screens/kitchen/preparation/preparation_row.h"

namespace whisk {

StepClip<CallBack> stepClip(std::string_view symbol, const std::vector<ClipTiming::Span>& segments,
                            CallBack callBack) {
    StepClip<CallBack> clip{.symbol = symbol, .delay = atOnce};
    for (const ClipTiming::Span& segment : segments) {
        clip.segments.push_back({.stop = segment.stop, .cues = segment.cues, .step = callBack});
    }
    return clip;
}

}  // namespace whisk
