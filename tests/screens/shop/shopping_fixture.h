// The whole game, past its start-up, for the tests of the shop and the checkout.
#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "runtime/picture.h"
#include "shell/screen.h"
#include "support/player/player.h"

namespace whisk {

class ShoppingFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(player.playTo(Label::playpage)) << player.trouble(); }

    void enter(Label label) {
        root.jumpTo(label);
        game.advance(0);
        heard();
    }

    Node& node(const std::string& path) { return root.screen()->view().child(path); }
    Clip& clip(const std::string& path) { return root.screen()->view().clip(path); }

    /// The effects played since the last call.
    std::vector<std::string> heard() {
        auto effects = game.fake().audio.effects();
        game.fake().audio.effectPlays.clear();
        return effects;
    }

    /// The name of the good that is drawn inside `holder`, such as "goods/flour"; empty when there is none.
    static std::string goodIn(const Node& holder) {
        const auto* picture = dynamic_cast<const Picture*>(&holder);
        std::string art = picture != nullptr && picture->art().starts_with("goods/") ? picture->art() : "";
        for (const auto& child : holder.children()) {
            art += goodIn(*child);
        }
        return art;
    }

    TestGame game;
    GameRoot& root = game.game().root();
    Player player{game};
};

}  // namespace whisk
