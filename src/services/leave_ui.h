// Covers the game with one of two faces: the resume panel, which silences it from the loss of the foreground
// until the player taps, and the leave dialog, which the back and menu keys open.
#pragma once

#include <memory>

#include "runtime/scope.h"

namespace whisk {

class GameHost;

class LeaveUi : public EventDispatcher {
public:
    static constexpr EventType EVENT_RESUME_OPEN = "LEAVEUI_RESUME_OPEN";
    static constexpr EventType EVENT_LEAVE_OPEN = "LEAVEUI_LEAVE_OPEN";
    static constexpr EventType EVENT_RESUME_CLOSE = "LEAVEUI_RESUME_CLOSE";

    /// A size of 0 follows from the other one; with both 0, the panels take 95 % of the stage's width.
    explicit LeaveUi(GameHost& host, int uiWidth = 0, int uiHeight = 0);
    ~LeaveUi() override;

    /// The resume panel is open.
    bool resumeOn() const { return resumeOn_; }
    bool backgroundMode() const { return backgroundMode_; }

private:
    void layOut();
    void writeCaptions();
    void onDeactivate();
    void onKeyDown(Event& event);
    void openResumePanel();
    void resume();
    void openLeaveDialog();
    void showFace(bool resumePanel);
    void comeOnStage();
    void leaveStage();

    GameHost& host_;
    Point size_;  ///< of the panels, on the stage
    std::shared_ptr<Node> overlay_;
    Node& resumePanel_;
    Node& leaveDialog_;
    bool resumeOn_ = false;
    bool backgroundMode_ = false;
    Scope scope_;
};

}  // namespace whisk
