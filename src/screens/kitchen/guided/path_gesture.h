// How far a stroke has come along the checkpoints `hit1` to `hit3` of the gesture clip. A checkpoint shows
// its frame 2 once it has been passed.
#pragma once

namespace whisk {

class CarriedCursor;
class Clip;

class PathGesture {
public:
    /// With `pressRestarts` off, a finished path has to be followed by a release before the next can start.
    PathGesture(Clip& arrowClip, bool pressRestarts) : arrowClip_(arrowClip), pressRestarts_(pressRestarts) {}

    void press();
    /// Passes at most one checkpoint. True when that was the last.
    bool move(const CarriedCursor& tool);
    /// The next stroke starts again from the first checkpoint.
    void release();

private:
    static constexpr int checkpoints = 3;
    static constexpr int idle = 0;
    static constexpr int complete = checkpoints + 1;

    void setProgress(int progress);

    Clip& arrowClip_;
    bool pressRestarts_;
    int starthit1_ = idle;  ///< during a stroke, the number of the checkpoint ahead
};

}  // namespace whisk
