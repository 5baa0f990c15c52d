// What all screens of the chains of recipes 4 and 5 share, the oven included: the corner buttons, the hint
// hand `hand_mc`, arming, carrying, and the two ways to end.
#pragma once

#include <array>
#include <vector>

#include "screens/kitchen/step_clip.h"
#include "services/sound/sounds.h"
#include "shell/label.h"
#include "shell/screen.h"

namespace whisk {

class ChainScreen : public Screen {
public:
    explicit ChainScreen(GameRoot& root);
    /// Silences the machines, whose clips would have stopped them had their steps run on.
    ~ChainScreen() override;

protected:
    enum class Heard { moves, movesAndReleases };

    Node& hand_mc() const { return view().child("hand_mc"); }
    /// Shows the hand at `offset` from the node's position.
    void showHand(const Node& at, Point offset);
    /// Shows the hand with its tip on the artwork's marker of that name.
    void pointAt(std::string_view marker);

    /// A press on the node, or the pointer passing over it, runs `touched`, once. It replaces what was armed
    /// before, and leaves the hand cursor on.
    void arm(Node& node, Callback touched);
    /// Like `arm`, but the touch also turns the hand cursor off and hides the hand.
    void armTap(Node& node, Callback tapped);

    /// Puts the clip on the pointer, on top of its siblings. A release does not take it off.
    void carry(Clip& clip);
    /// Runs `test` on the pointer's events on the carried clip.
    void listenToCarried(const Callback& test, Heard heard = Heard::movesAndReleases);
    void stopListening();
    /// Hides the hand and the carried clip, and frees the pointer.
    void endCarry();

    /// The sound and a star burst, then the fade to the next screen.
    void standardEnd(Sound sound, Label next);
    /// An interstitial after `adDelay`, and the next screen whatever the ad is doing by then.
    void interstitialEnd(Milliseconds adDelay, Label next);

    /// Plays from the frame after the current one. If that is a stop frame, it calls back before returning.
    static void playOn(Clip& clip) { clip.gotoAndPlay(clip.currentFrame() + 1); }

    /// Notes the long sounds that the screen's step clips start.
    template <class Step>
    void noteMachines(const StepClips<Step>& clips) {
        for (const StepClip<Step>& clip : clips) {
            for (const Segment<Step>& segment : clip.segments) {
                for (const Cue& each : segment.cues) {
                    if (each.stopsOthers && each.sound) {
                        machines_.push_back(*each.sound);
                    }
                }
            }
        }
    }

    /// The clip carried last; still set while its step plays.
    Clip* dummy_mc = nullptr;

private:
    std::vector<Sound> machines_;
    std::array<Handle, 2> armed_;
    std::array<Handle, 2> carrying_;
};

}  // namespace whisk
