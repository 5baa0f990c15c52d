// The services that the root gives every screen.
#include "shell/shell_fixture.h"

namespace whisk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Play = FakeAudio::Play;

using RootServices = ShellTest;

TEST_F(RootServices, AMachineSilencesTheOtherEffectsAndOnlyAMixerLoops) {
    root().clickSound();
    root().commonSnd(Sound::blender);
    root().commonSnd(Sound::mixer1);
    // The blender cuts off the click, and mixer1 cuts off the blender, so only the last machine
    // still sounds. Of the three, mixer1 alone is played with 10 repeats.
    EXPECT_THAT(audio().effectPlays, ElementsAre(Play{.name = "click"}, Play{.name = "blender"},
                                                 Play{.name = "mixer1", .repeats = 10}));
    EXPECT_FALSE(audio().sounding(Sound::click) || audio().sounding(Sound::blender));
    EXPECT_TRUE(audio().sounding(Sound::mixer1));
}

TEST_F(RootServices, TheEffectsToggleCutsOffAMachineAndHoldsFromScreenToScreen) {
    root().commonSnd(Sound::Mixer);
    tapEffectsToggle();
    EXPECT_FALSE(audio().sounding(Sound::Mixer));
    EXPECT_EQ(audio().music(), "bgSound");

    // Forgets the plays from before the toggle, so that the check for emptiness covers only the
    // new screen, including whatever it starts by itself during the eight seconds.
    audio().effectPlays.clear();
    visit(Label::purch5);
    root().commonSnd(Sound::Mixer);
    advance(8000);
    EXPECT_THAT(audio().effectPlays, IsEmpty());
    EXPECT_EQ(root().display().child<Clip>("toggles.sound_mc").currentFrame(), 2);

    tapEffectsToggle();
    // Effects asked for while the toggle was off are lost, not postponed: after switching it on,
    // this click is the only one sounding.
    root().clickSound();
    EXPECT_THAT(audio().effects(), ElementsAre("click"));
}

TEST_F(RootServices, NothingStartsMusicWhileItsToggleIsOff) {
    tapMusicToggle();
    EXPECT_EQ(audio().music(), "");
    // From here the record has to stay empty through the title, the carousel, the first shop and
    // the return by way of the resume panel, each of which could start a tune.
    audio().musicPlays.clear();

    root().onevar = false;
    visit(Label::playpage);
    advanceTicks(1);
    tap(screen().child("play_btn"));
    ASSERT_TRUE(reach(Label::levelpage));
    tap(screen().child("level1"));
    ASSERT_EQ(root().currentLabel(), Label::purch5);
    deactivate();
    activate();
    tap(stage().child("LeaveUi.resume_ui"));
    EXPECT_THAT(audio().musicPlays, IsEmpty());

    // The music toggle does not outlast a restart: the title has its tune again without a tap.
    restart();
    ASSERT_TRUE(reach(Label::playpage));
    EXPECT_EQ(audio().music(), "bgSound");
}

TEST_F(RootServices, TheMusicToggleBringsTheScreensTuneAndAnInterruptionTheMenus) {
    const std::pair<Label, std::string> tunes[] = {
        {Label::levelpage, "bgSound"}, {Label::empty, "bgSound"}, {Label::purch6, "bgSound1"}};
    for (const auto& [label, tune] : tunes) {
        visit(label);
        // The first tap switches the music off and the second on, which starts the tune of the
        // current screen with 1000 repeats. activateSound below takes bgSound with 10 repeats
        // instead, although the last screen visited has bgSound1.
        tapMusicToggle();
        tapMusicToggle();
        EXPECT_EQ(audio().musicPlays.back(), (Play{.name = tune, .repeats = 1000})) << nameOf(label);
    }
    root().activateSound(true);
    EXPECT_EQ(audio().music(), "bgSound");
    EXPECT_EQ(audio().musicPlays.back(), (Play{.name = "bgSound", .repeats = 10}));
}

TEST_F(RootServices, PraisesComeInTurnAndEachCallHidesTheBubbleAtItsOwnTime) {
    Clip& bubble = root().dreenbubble();
    // Praises follow the bubble's frames: from 7 the first call leads to 8, and the second comes
    // round to 1.
    bubble.gotoAndStop(7);
    root().dreemfun();
    advance(1000);
    root().dreemfun();
    EXPECT_EQ(bubble.currentFrame(), 1);
    // The bubble still shows 1450 ms after the first call and is gone at 1550, when the second
    // call is only 550 ms old. A new praise does not put off the hiding set by the one before.
    advance(450);
    EXPECT_TRUE(bubble.showing());
    advance(100);
    EXPECT_FALSE(bubble.showing());
}

TEST_F(RootServices, HomeLeadsToTheCarouselWithTheRecipesMusicAndWithoutItsLeftovers) {
    visit(Label::bg13);
    root().changeMusic(cues::recipeStart);
    root().dreemfun();
    root().stop_mc().show();
    tap(root().homebt());
    advance(100);
    EXPECT_EQ(root().currentLabel(), Label::levelpage);
    // The recipe's tune goes on in the carousel, and only what lay over the screen is cleared
    // away: stop_mc, the bubble and the home button.
    EXPECT_EQ(audio().music(), "bgSound1");
    EXPECT_FALSE(root().stop_mc().showing() || root().dreenbubble().showing() || root().homebt().showing());
}

}  // namespace
}  // namespace whisk
