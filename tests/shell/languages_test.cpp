// The whole game in each of its languages.
#include <gmock/gmock.h>

#include "runtime/clip.h"
#include "services/localization/localization.h"
#include "shell/screen.h"
#include "support/shown_texts.h"
#include "support/test_game.h"

namespace whisk {
namespace {

class LanguagesTest : public testing::Test, public TestGame {
protected:
    GameRoot& root() { return game().root(); }

    bool reachTitle() {
        return advanceUntil([&] { return root().currentLabel() == Label::playpage; });
    }

    void chooseOnTheTitle(const LocLanguage& language) {
        const Node& chooser = root().screen()->view().child("locBox");
        tap(chooser.child("flag"));
        advanceTicks(2);
        tap(chooser.child("popUp").child(language.iconLabel));
    }

    /// Something is written, and all that is written can be read.
    void expectReadable(std::string_view scene, const Node& node) {
        EXPECT_THAT(shownTexts(node), testing::Not(testing::IsEmpty())) << scene;
        EXPECT_THAT(unreadableTexts(node), testing::IsEmpty()) << scene;
    }
};

TEST_F(LanguagesTest, EachChoiceSurvivesARestartAndIsReadableEverywhere) {
    ASSERT_TRUE(reachTitle());
    for (const LocLanguage& language : allLanguages()) {
        SCOPED_TRACE(language.iconLabel);
        chooseOnTheTitle(language);
        expectReadable("title", stage());

        restart();
        ASSERT_EQ(&root().LOC().language(), &language);
        expectReadable("waiting", stage());
        ASSERT_TRUE(advanceUntil([&] { return root().bar_content()->currentFrame() == 1; }));
        expectReadable("loading", root().bar_content()->child("loading"));
        expectReadable("beside the bar", stage());
        ASSERT_TRUE(reachTitle());

        for (int praise = 0; praise < 8; ++praise) {
            root().dreemfun();
            expectReadable("praise", root().dreenbubble());
        }

        key(Key::back);
        expectReadable("leave", stage());
        key(Key::back);
        deactivate();
        activate();
        expectReadable("resume", stage());

        restart();
        ASSERT_TRUE(reachTitle());
    }
}

}  // namespace
}  // namespace whisk
