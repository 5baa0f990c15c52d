// The whole game in each of its languages.
#include "platform/sample/sample_rating.h"
#include "runtime/clip.h"
#include "services/localization/localization.h"
#include "shell/shell_fixture.h"
#include "support/shown_texts.h"

namespace whisk {
namespace {

class LanguagesTest : public ShellTest {
protected:
    // Takes the player's way: the flag opens the pop-up, and after half a second the entry is
    // tapped, which is found by the language's iconLabel.
    void chooseOnTheTitle(const LocLanguage& language) {
        const Node& chooser = screen().child("locBox");
        tap(chooser.child("flag"));
        advance(500);
        tap(chooser.child("popUp").child(language.iconLabel));
    }

    /// Something is written, and all that is written can be read.
    void expectReadable(std::string_view scene, const Node& node) {
        // Needed because a scene without any text would pass the second check unnoticed.
        EXPECT_THAT(shownTexts(node), testing::Not(testing::IsEmpty())) << scene;
        EXPECT_THAT(unreadableTexts(node), testing::IsEmpty()) << scene;
    }

    void expectReadableRatingDialog() {
        // The game itself runs on a fake rating, so the sample dialog is put on the game's stage
        // by hand. It is answered with "later" while the local rating object still exists.
        SampleRating rating(stage(), fake().stores);
        rating.configure(fake().rating.settings);
        rating.showRatingDialog();
        expectReadable("rating", stage().child("sampleRating"));
        tap(stage().child("sampleRating.later"));
    }
};

TEST_F(LanguagesTest, EachChoiceSurvivesARestartAndIsReadableEverywhere) {
    fake().ads.offerEverything();
    for (const LocLanguage& language : allLanguages()) {
        SCOPED_TRACE(language.iconLabel);
        chooseOnTheTitle(language);
        expectReadable("title", stage());

        restart();
        // Compares addresses: the restored language must be the very entry of allLanguages(), not
        // merely an equal one.
        ASSERT_EQ(&root().LOC().language(), &language);
        expectReadable("waiting", stage());
        ASSERT_TRUE(advanceUntil([&] { return root().bar_content()->currentFrame() == 1; }));
        expectReadable("loading", root().bar_content()->child("loading"));
        expectReadable("beside the bar", stage());
        ASSERT_TRUE(reach(Label::playpage));

        // dreemfun moves on by one praise a call and starts over after the eighth, so eight calls
        // show each of them once.
        for (int praise = 0; praise < 8; ++praise) {
            root().dreemfun();
            expectReadable("praise", root().dreenbubble());
        }

        expectReadableRatingDialog();

        key(Key::back);
        expectReadable("leave", stage());
        key(Key::back);
        deactivate();
        activate();
        expectReadable("resume", stage());
        root().loadfun();
        expectReadable("before an ad", stage().child("loadingMessageAd"));

        // Neither the resume panel nor the message before an ad has been dismissed, and a new
        // start gives the cards a stage without them.
        restart();
        ASSERT_TRUE(reach(Label::playpage));
        // With 2 the first card is done, the second current and the rest locked, so the texts of
        // all three states are read.
        root().levNum = 2;
        visit(Label::levelpage);
        expectReadable("cards", stage());
        // Back to the title, where the next round looks for the language chooser.
        visit(Label::playpage);
    }
}

}  // namespace
}  // namespace whisk
