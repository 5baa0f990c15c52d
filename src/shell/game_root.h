// The one object that holds the game: the screen on show, the state and clips that outlive a screen, and the
// services that all screens share.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "runtime/clip.h"
#include "runtime/scope.h"
#include "services/game_host.h"
#include "shell/label.h"
#include "shell/music_cues.h"

namespace whisk {

class Screen;
struct Services;
class Store;

class GameRoot : public GameHost {
public:
    using ScreenMaker = std::function<std::unique_ptr<Screen>(GameRoot&, Label)>;

    /// Which screen stands on which label, and what it will show.
    struct ScreenMap {
        ScreenMaker make;
        ScreenArtwork (*artworkOf)(const GameRoot&, Label);
    };

    /// Starts the services and shows the start-up screen.
    GameRoot(Stage& stage, Device& device, ScreenMap screens);
    ~GameRoot() override;

    Stage& stage() override { return scope_.stage(); }
    Device& device() override { return device_; }
    Node& display() override { return view_; }
    Localization& LOC() override;
    Clip* bar_content() override;
    Services& services() { return *services_; }

    // Screens.

    Label currentLabel() const { return label_; }
    Screen* screen() const { return screen_.get(); }
    /// The screen on show hears nothing more, and gives way as soon as the running handler is over.
    void jumpTo(Label label);

    // Clips that stand on every screen. Each screen starts with the last four hidden.

    /// Plays the transition overlay, which hides a change of screen.
    void playFade() { view_.clip("fade").gotoAndPlay(2); }
    void playStarBurst() { view_.clip("stareff").gotoAndPlay(2); }
    /// Takes the pointer in place of the whole screen while it is shown.
    Node& stop_mc() { return view_.child("stop_mc"); }
    /// The praise bubble, one praise to a frame.
    Clip& dreenbubble() { return view_.clip("dreenbubble"); }
    Node& moreBtn() { return view_.child("moreBtn"); }
    Node& homebt() { return view_.child("homebt"); }

    // Sound. Effects play only while their toggle is on, and so does music; neither while the resume panel
    // is up, since the game goes on beneath it.

    void playSound(Sound sound) override;
    void clickSound() { playSound(Sound::click); }
    /// A machine's long sound: it silences every other effect.
    void commonSnd(Sound sound);
    void stopCommon();
    void stopSound() { stopCommon(); }
    void activateSound(bool on) override;
    /// Stops the music and starts this one.
    void changeMusic(const MusicCue& cue);
    void stopMusic();

    // Further services of the screens.

    /// Shows the next praise for a moment.
    void dreemfun();
    /// The interstitial in the middle of a recipe; the caller does not wait for it.
    void loadfun();
    /// Opens the more-games list, or says that there is no network.
    void btnLinkHandler(Event& event);
    void setAdBannerVisible(bool visible) override;
    void showPromotionBanner(Node& host, const BannerSlot& slot) override;
    void homebtfun() { jumpTo(Label::levelpage); }

    // The state that passes from screen to screen.

    /// The current card: those below it are done, those above it locked.
    int levNum = 1;
    /// Visits to the title and the carousel in this run.
    int countPlay = 0;
    /// The title has started the menu music.
    bool onevar = false;
    /// Music is switched off.
    bool muteVar = false;
    /// Effects are switched off.
    bool sndVar = false;
    /// The save store, which holds the decoration unlocks.
    Store& sharedobj;

private:
    bool silenced() const;
    void enter(Label label);
    /// Has the pictures of the screens that are likely to come next made in the background.
    void preloadAfter(Label label);
    void mutefun1();
    void mutefun2();

    Device& device_;
    Scope scope_;
    std::unique_ptr<Services> services_;
    Clip& view_;
    ScreenMap screens_;
    Label label_ = Label::startup;
    std::optional<Label> nextLabel_;
    std::unique_ptr<Screen> screen_;
    std::vector<std::shared_ptr<void>> preloaded_;
};

}  // namespace whisk
