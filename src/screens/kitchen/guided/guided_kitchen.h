// The one-screen kitchen of the burger cake and the cupcakes. It runs its recipe's chain act by act, so that
// one thing is on offer at a time and everything else that the player does is ignored.
#pragma once

#include "screens/kitchen/carried_cursor.h"
#include "screens/kitchen/guided/guided_recipe.h"
#include "screens/kitchen/guided/path_gesture.h"
#include "shell/screen.h"

namespace whisk {

class GuidedKitchen : public Screen {
public:
    GuidedKitchen(GameRoot& root, const guided::Recipe& recipe);

    /// The rows of the chain that have begun; the last of them is under way.
    std::span<const guided::Row> rowsBegun() const { return {recipe_.chain.data(), nextRow_}; }

private:
    struct Performer;

    Clip& openScripted();
    Node& part(const guided::Part& path) const;
    Clip& clip(const guided::Part& path) const;

    /// Performs the acts that come next, up to one that waits.
    void goOn();
    /// The player has done what was offered.
    void accept();
    void onClipCall(guided::Step step);
    /// The act that the chain waits on, if it is of that kind.
    template <class Kind>
    const Kind* awaited() const {
        return std::get_if<Kind>(awaited_);
    }

    void onOver(Event& event);
    void onMove(Event& event);
    void onPress(Event& event);
    void onRelease();
    void judgeDropOrTap(const Event& event);
    void stepMixer(const guided::Mix& mix);
    bool holdsPathTool() const { return holds(recipe_.pathTools, cursor_.frame()); }

    const guided::Recipe& recipe_;
    Clip& kitchen_;
    Clip& arrowMc_;
    Clip& arrowClip_;
    CarriedCursor cursor_;
    PathGesture path_;
    bool hitstart_ = false;  ///< the mixer is pressed

    std::size_t nextRow_ = 0;
    std::span<const guided::Act> actsLeft_;  ///< of the current row
    const guided::Act* awaited_ = nullptr;
};

}  // namespace whisk
