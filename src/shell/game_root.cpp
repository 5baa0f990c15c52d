/*
 * Runs the change of screens and gates the sound. A jump notes the label and defers enter(), which
 * destroys the old screen, resets the shared clips, makes the new screen and sets a timer to
 * preload what is likely to follow. Requests for sound are checked against the two toggles and the
 * resume panel here, since the player itself checks neither.
 */
#include "shell/game_root.h"

#include <algorithm>
#include <utility>

#include "ads/ad_break.h"
#include "ads/ad_mob_as_v3.h"
#include "nimbrel/nimbrel.h"
#include "platform/device.h"
#include "platform/reachability.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "services/leave_ui.h"
#include "services/localization/string_tables.h"
#include "services/nnetwork/nnetwork.h"
#include "services/sound/sound_play_control.h"
#include "shell/cross_promotion.h"
#include "shell/save_store.h"
#include "shell/screen.h"
#include "shell/services.h"

namespace whisk {
namespace {

constexpr Milliseconds praiseLength = 1500;
/// From entering a screen to preloading the next one, and from that to the one after: each takes some of a
/// frame.
constexpr Milliseconds preloadDelay = 50;
constexpr int mixerLoops = 10;

// Frame 1 shows the toggle on, frame 2 off.
void showToggle(Clip& toggle, bool off) {
    toggle.gotoAndStop(off ? 2 : 1);
}

}  // namespace

// Services receives this object before view_, screens_ and the members after them are built, so
// its constructor must not reach for those.
GameRoot::GameRoot(Stage& stage, Device& device, ScreenMap screens)
    : sharedobj(openSaveStore(device.stores)),
      device_(device),
      scope_(stage),
      services_(std::make_unique<Services>(*this)),
      view_(stage.library().addClip(stage, "GameRoot")),
      screens_(std::move(screens)) {
    const auto wire = [this](std::string_view name, EventType type, auto handler) {
        view_.child(name).makeButton();
        scope_.listen(view_.child(name), type, this, handler);
    };
    wire("toggles.sound_mc", events::press, &GameRoot::mutefun1);
    wire("toggles.mute_mc", events::press, &GameRoot::mutefun2);
    wire("moreBtn", events::click, &GameRoot::btnLinkHandler);
    wire("homebt", events::press, &GameRoot::homebtfun);

    enter(Label::startup);
    // By now the start-up screen stands, so bar_content() has a clip to give; before enter() it
    // would be null.
    services_->start();
}

GameRoot::~GameRoot() {
    // The screen goes first, while the view and the services it may use still exist.
    screen_.reset();
    view_.removeFromParent();
}

Localization& GameRoot::LOC() {
    return *services_->LOC;
}

Clip* GameRoot::bar_content() {
    return label_ == Label::startup && screen_ ? &screen_->view().clip("bar_content") : nullptr;
}

void GameRoot::jumpTo(Label label) {
    if (screen_) {
        screen_->scope_.cancelAll();
    }
    // Only the first jump defers a call; a later one in the same handler just replaces the label.
    // Jumping to empty and then to levelpage enters levelpage once. Deferring also keeps a screen
    // from being destroyed inside its own handler.
    if (!std::exchange(nextLabel_, label)) {
        stage().defer([this] { enter(*std::exchange(nextLabel_, std::nullopt)); });
    }
}

void GameRoot::enter(Label label) {
    screen_.reset();
    label_ = label;
    stop_mc().hide();
    dreenbubble().hide();
    moreBtn().hide();
    homebt().hide();
    view_.child("toggles").setVisible(label != Label::startup);
    screen_ = screens_.make(*this, label);
    preloadAfter(label);
}

void GameRoot::preloadAfter(Label label) {
    // The timer belongs to the screen, so a jump away cancels it.
    screen_->scope_.after(preloadDelay, [this, label] {
        const Label next = likelyAfter(label, levNum);
        const ScreenArtwork artwork = screens_.artworkOf(*this, next);
        auto preloaded = stage().preload(artwork.symbol, artwork.parameters);
        // Only the first round drops what was held for the previous screen. From empty, it holds
        // levelpage; the second round, run with levelpage as its label, adds the shop without
        // letting go of that.
        if (label == label_) {
            preloaded_.clear();
        }
        preloaded_.push_back(std::move(preloaded));
        // A card can be pressed sooner than its shop could be drawn.
        if (next == Label::levelpage) {
            preloadAfter(next);
        }
    });
}

bool GameRoot::silenced() const {
    // Until leaveui exists, nothing is silenced.
    return services_->leaveui && services_->leaveui->resumeOn();
}

void GameRoot::playSound(Sound sound) {
    if (!sndVar && !silenced()) {
        SoundPlayControl::instance().playSound(sound);
    }
}

void GameRoot::commonSnd(Sound sound) {
    if (!sndVar && !silenced()) {
        stopCommon();
        const bool mixer = sound == Sound::Mixer || sound == Sound::mixer1;
        // Ten loops make eleven plays, as the player counts those after the first.
        SoundPlayControl::instance().playSound(sound, mixer ? mixerLoops : 0);
    }
}

void GameRoot::stopCommon() {
    if (!sndVar) {
        SoundPlayControl::instance().stopSound();
    }
}

void GameRoot::activateSound(bool on) {
    if (label_ == Label::startup) {
        return;
    }
    if (on) {
        changeMusic(cues::afterInterruption);
    } else {
        stopMusic();
        // Unlike stopCommon(), this stops effects whatever their toggle says.
        SoundPlayControl::instance().stopSound();
    }
}

void GameRoot::changeMusic(const MusicCue& cue) {
    // The stop comes before the test, so a cue that may not play still ends the old music.
    stopMusic();
    if (!muteVar && !silenced()) {
        SoundPlayControl::instance().playMusic(cue.music, cue.loops, 0, cue.volume);
    }
}

void GameRoot::stopMusic() {
    SoundPlayControl::instance().stopMusic();
}

void GameRoot::mutefun1() {
    // This has to precede the flip: with sndVar set, stopCommon() does nothing and running effects
    // would play on.
    stopCommon();
    sndVar = !sndVar;
    showToggle(view_.clip("toggles.sound_mc"), sndVar);
}

void GameRoot::mutefun2() {
    // Flipped first, so that changeMusic() only stops the music when it has just been switched
    // off.
    muteVar = !muteVar;
    const bool inMenus = label_ == Label::playpage || label_ == Label::levelpage || label_ == Label::empty;
    changeMusic(inMenus ? cues::menus : cues::switchedOnInRecipe);
    showToggle(view_.clip("toggles.mute_mc"), muteVar);
}

void GameRoot::dreemfun() {
    Clip& bubble = dreenbubble();
    bubble.show();
    // Steps on one frame and wraps: of 4 frames, 2 leads to 3 and 4 to 1.
    bubble.gotoAndStop(bubble.currentFrame() % bubble.totalFrames() + 1);
    screen_->scope_.after(praiseLength, [&bubble] { bubble.hide(); });
}

void GameRoot::loadfun() {
    services_->adBreak->interstitial();
}

void GameRoot::btnLinkHandler(Event& event) {
    event.stop();
    // A device without a reachability object counts as connected.
    if (device_.reachability != nullptr && !device_.reachability->isReachable()) {
        NNetwork(stage()).showDialog();
        return;
    }
    services_->promotion->nimbrelMoreGames();
}

void GameRoot::setAdBannerVisible(bool visible) {
    if (services_->adMob->isSupported()) {
        services_->adMob->banner().setVisibility(visible);
    }
}

void GameRoot::showPromotionBanner(Node& host, const BannerSlot& slot) {
    services_->promotion->client().show(host, slot);
}

}  // namespace whisk
