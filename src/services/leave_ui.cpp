/*
 * Builds one overlay that holds both faces and keeps it off the stage until a lost foreground or a
 * key calls for it. Stage events and button presses lead to the open and close methods; these
 * share comeOnStage and leaveStage, which move the overlay and switch the banners, and showFace,
 * which picks the face. The panel size is settled once, in the constructor, and the scale, the
 * shade and the banner's place all derive from it. Sound goes off with the resume panel and comes
 * back in resume.
 */
#include "services/leave_ui.h"

#include "platform/device.h"
#include "platform/system.h"
#include "runtime/library.h"
#include "runtime/pointer.h"
#include "runtime/shapes.h"
#include "runtime/stage.h"
#include "runtime/text/text_field.h"
#include "services/banner_slot.h"
#include "services/game_host.h"
#include "services/localization/string_tables.h"

namespace whisk {
namespace {

// The panels as the artwork has them, and the promotion banner's place on them.
constexpr int designWidth = 800;
constexpr int designHeight = 480;
constexpr Rect bannerSlot{206, 300, 386, 148};

// The banner as its own design has it.
constexpr Point bannerDesign{780, 300};
constexpr Rect iconStrip{20, 20, 742, 264};
constexpr double iconSize = 242;

// The field is a dotted path from the overlay down to the text field.
struct Caption {
    std::string_view field;
    TextKey key;
    TextCase toCase;
};

constexpr Caption captions[] = {
    {.field = "resume_ui.resume", .key = IDS_TR_RESUME_THE_GAME, .toCase = TextCase::caseUpFirst},
    {.field = "resume_ui.leaveui_yes.ok", .key = IDS_TR_OK, .toCase = TextCase::caseUp},
    {.field = "leave_ui.exit", .key = IDS_TR_EXIT_THE_GAME, .toCase = TextCase::caseUpFirst},
    {.field = "leave_ui.leaveui_yes.yes", .key = IDS_TR_YES, .toCase = TextCase::caseUp},
    {.field = "leave_ui.leaveui_no.no", .key = IDS_TR_NO, .toCase = TextCase::caseUp},
};

// Whole-number arithmetic keeps the 5:3 shape of the artwork when a side is missing: a height of
// 240 gives a width of 400, and with both 0 a stage 1000 wide gives 950 by 570. The width comes
// first because the height may be derived from it. Two given sizes are kept, even if they stretch
// the panels.
Point panelSize(int width, int height) {
    if (width == 0) {
        width =
            height == 0 ? static_cast<int>(stageRect.width) * 95 / 100 : designWidth * height / designHeight;
    }
    if (height == 0) {
        height = width * designHeight / designWidth;
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

Point ratioOf(Point panel) {
    return {panel.x / designWidth, panel.y / designHeight};
}

Rect scaled(const Rect& rect, Point by) {
    return {rect.x * by.x, rect.y * by.y, rect.width * by.x, rect.height * by.y};
}

// Scales twice: the slot from artwork to panel, then the banner's inside from its own design to
// that slot. On a panel of 800 by 480 the slot stays 386 wide, the ratio is 386 / 780, about
// 0.495, and the icons are wished at about 120.
BannerSlot bannerSlotOn(Point panel) {
    const Rect area = scaled(bannerSlot, ratioOf(panel));
    const Point bannerRatio{area.width / bannerDesign.x, area.height / bannerDesign.y};
    return {.type = "horizontal",
            .place = area,
            .iconArea = scaled(iconStrip, bannerRatio),
            .thumbSize = iconSize * bannerRatio.x};
}

}  // namespace

LeaveUi::LeaveUi(GameHost& host, int uiWidth, int uiHeight)
    : host_(host),
      size_(panelSize(uiWidth, uiHeight)),
      overlay_(host.stage().library().make("LeaveUi")),
      resumePanel_(overlay_->child("resume_ui")),
      leaveDialog_(overlay_->child("leave_ui")),
      scope_(host.stage()) {
    Stage& stage = host.stage();
    writeCaptions();
    layOut();
    stage.pointer().addCover(*overlay_);

    Node& yes = leaveDialog_.child("leaveui_yes");
    Node& no = leaveDialog_.child("leaveui_no");
    for (Node* button : {&resumePanel_, &yes, &no}) {
        button->makeButton();
    }
    scope_.listen(resumePanel_, events::click, this, &LeaveUi::resume);
    scope_.listen(yes, events::press, &host.device().system, &System::quit);
    scope_.listen(no, events::press, this, &LeaveUi::leaveStage);

    scope_.listen(stage, events::keyDown, this, &LeaveUi::onKeyDown);
    scope_.listen(stage, events::deactivate, this, &LeaveUi::onDeactivate);
    // Coming back only clears the flag; an open resume panel stays, and the sound stays off, until
    // the player taps.
    scope_.listen(stage, events::activate, [this](Event&) { backgroundMode_ = false; });
    scope_.listen(stage, events::exiting, [this](Event&) { host_.activateSound(false); });
}

LeaveUi::~LeaveUi() {
    // The stage was handed the overlay as a shared pointer, so dropping the member alone need not
    // take the panels away.
    overlay_->removeFromParent();
}

void LeaveUi::layOut() {
    resumePanel_.setScale(ratioOf(size_));
    leaveDialog_.setScale(ratioOf(size_));
    const Point corner{(stageRect.width - size_.x) / 2, (stageRect.height - size_.y) / 2};
    overlay_->setPosition(corner);

    // The game shows around the panels; there it is dimmed and out of reach.
    const Rect wholeStage{-corner.x, -corner.y, stageRect.width, stageRect.height};
    // The overlay itself sits at the corner, so the shade starts at minus that corner to reach the
    // stage's edge. It goes in at index 0 to lie beneath the panels.
    auto shade = std::make_shared<Rectangle>(wholeStage, Colour::rgb(0x4a1d3a));
    shade->setAlpha(0.55);
    overlay_->addChildAt(std::move(shade), 0);
}

void LeaveUi::writeCaptions() {
    for (const Caption& caption : captions) {
        LocalizationGAMETITLE::instance().locText(overlay_->child<TextField>(caption.field), caption.key,
                                                  {.maxLine = 1, .toCase = caption.toCase});
    }
}

void LeaveUi::onDeactivate() {
    backgroundMode_ = true;
    // Either flag says that the game itself has put something in front.
    if (!host_.preloaderActive && !host_.nimbrelInterstitial) {
        openResumePanel();
    }
    // Cleared after the test, so that it excuses a single loss of the foreground; preloaderActive
    // is left as it was.
    host_.nimbrelInterstitial = false;
}

void LeaveUi::onKeyDown(Event& event) {
    switch (event.key) {
        case Key::back:
            event.preventDefault();
            openLeaveDialog();
            break;
        case Key::menu:
            openLeaveDialog();
            break;
        case Key::search:
            break;
        case Key::none:
            host_.activateSound(false);
            break;
    }
}

// The event goes out before showFace, so its listeners do not yet see resumeOn() changed by this
// opening.
void LeaveUi::openResumePanel() {
    host_.activateSound(false);
    comeOnStage();
    dispatchEvent(EVENT_RESUME_OPEN);
    showFace(true);
}

// Listeners hear of the closing while the overlay is still on the stage and resumeOn() still
// holds; the sound returns last.
void LeaveUi::resume() {
    dispatchEvent(EVENT_RESUME_CLOSE);
    leaveStage();
    host_.activateSound(true);
}

void LeaveUi::openLeaveDialog() {
    comeOnStage();
    dispatchEvent(EVENT_LEAVE_OPEN);
    showFace(false);
}

void LeaveUi::showFace(bool resumePanel) {
    resumePanel_.setVisible(resumePanel);
    leaveDialog_.setVisible(!resumePanel);
    resumeOn_ = resumePanel;
}

// An overlay that is already on the stage only moves to the front, so changing from one face to
// the other does not ask for a second promotion banner. The ad banner is hidden here and shown
// again by leaveStage.
void LeaveUi::comeOnStage() {
    if (overlay_->stage() != nullptr) {
        overlay_->bringToFront();
        return;
    }
    scope_.stage().addChild(overlay_);
    host_.showPromotionBanner(*overlay_, bannerSlotOn(size_));
    host_.setAdBannerVisible(false);
}

void LeaveUi::leaveStage() {
    overlay_->removeFromParent();
    host_.setAdBannerVisible(true);
    resumeOn_ = false;
}

}  // namespace whisk
