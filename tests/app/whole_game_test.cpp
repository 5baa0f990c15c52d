// The game as a player meets it on a fresh install: nothing is called, opened or skipped by hand.
#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/player/player.h"
#include "support/sample_services.h"

namespace whisk {
namespace {

/// Every screen of every recipe in card order, with the interlude and the carousel between two recipes.
std::vector<std::string_view> screensFromTitleToTitle() {
    std::vector<std::string_view> screens{"playpage", "levelpage"};
    for (int index = int(shopOfRecipe.front()); index <= int(Label::deco5); ++index) {
        const auto label = Label(index);
        if (label != shopOfRecipe.front() && std::ranges::count(shopOfRecipe, label) > 0) {
            screens.insert(screens.end(), {"empty", "levelpage"});
        }
        screens.push_back(nameOf(label));
    }
    screens.emplace_back("playpage");
    return screens;
}

class WholeGame : public testing::TestWithParam<InputStyle> {};

TEST_P(WholeGame, AllSevenRecipesArePlayedInCardOrderFromTitleToTitle) {
    const LogCapture log;
    TestGame game(withSampleServices());
    const GameRoot& root = game.game().root();
    Player player(game, GetParam());

    for (const std::string_view expected : screensFromTitleToTitle()) {
        const Label screen = root.currentLabel();
        ASSERT_TRUE(player.playUntil([&] { return root.currentLabel() != screen; })) << player.trouble();
        ASSERT_EQ(nameOf(root.currentLabel()), expected) << "after " << nameOf(screen);
    }
    EXPECT_EQ(game.fake().audio.music(), "bgSound");
    EXPECT_EQ(log.errors(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(By, WholeGame, testing::Values(InputStyle::touch, InputStyle::mouse),
                         [](const auto& style) {
                             return style.param == InputStyle::touch ? "touch" : "mouse";
                         });

}  // namespace
}  // namespace whisk
