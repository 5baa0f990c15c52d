// The game on one of the kitchen screens, just entered, with a player who can follow its hints.
#pragma once

#include <gtest/gtest.h>

#include "screens/kitchen/recipes/recipes.h"
#include "shell/screen.h"
#include "support/player/player.h"

namespace whisk {

class KitchenFixture : public testing::Test {
protected:
    /// A wait ends on a frame, and so may the delay that it measures.
    static constexpr Milliseconds slack = 35;

    explicit KitchenFixture(Label kitchen) : recipe(*findKitchen(kitchen)) {
        EXPECT_TRUE(player.playTo(Label::playpage)) << player.trouble();
        enter();
    }

    void enter() {
        root.jumpTo(recipe.label);
        game.advanceTicks(1);
    }

    Clip& view() { return root.screen()->view(); }
    Clip& part(std::string_view name) { return view().clip(recipe.kitchenClip).clip(name); }
    int stage() { return view().clip(recipe.kitchenClip).currentFrame(); }
    int hint() { return view().clip("arrow").currentFrame(); }
    int carried() { return view().clip("dragMc").currentFrame(); }

    /// Plays on until that hint is up, and lets things settle.
    void playToHint(int frame) {
        ASSERT_TRUE(player.playUntil([&] { return hint() == frame; })) << player.trouble();
        game.release();
        game.advance(300);
        heard();
    }

    Milliseconds timeUntil(const std::function<bool()>& done) {
        const Milliseconds start = game.now();
        EXPECT_TRUE(game.advanceUntil(done));
        return game.now() - start;
    }

    /// The effects since the last call.
    std::vector<std::string> heard() {
        std::vector<std::string> effects = game.fake().audio.effects();
        game.fake().audio.effectPlays.clear();
        return effects;
    }

    const KitchenRecipe& recipe;
    TestGame game;
    GameRoot& root = game.game().root();
    Player player{game};
};

}  // namespace whisk
