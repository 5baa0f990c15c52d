// The game on one of its decorating screens, with the ways in which a child touches it.
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "screens/decorate/decorate_table.h"
#include "shell/screen.h"
#include "support/player/player.h"

namespace whisk {

class Decorating : public TestGame {
public:
    explicit Decorating(Label label, TestOptions options = {}) : TestGame(std::move(options)) {
        start(label);
    }

    GameRoot& root() { return game().root(); }
    Clip& view() { return root().screen()->view(); }
    const DecorateRow& row() { return *decorateRowOf(root().currentLabel()); }
    Node& item(int number) { return view().child(fmt::format("panMc.pann.gg{}", number)); }
    Clip& layer(std::string_view path) { return view().child("decoMc").child<Clip>(path); }

    /// Gets through the start-up first.
    void start(Label label) {
        EXPECT_TRUE(Player(*this).playTo(Label::playpage));
        visit(label);
    }

    /// Returns once the galleries have flown in.
    void visit(Label label) {
        root().jumpTo(label);
        advance(1500);
    }

    void chooseTab(int tab) {
        tapInView(view().child(fmt::format("icon1.icon2.ic{}", tab)));
        advance(800);
    }

    void chooseItem(int number) {
        tapInView(item(number));
        advance(200);
    }

    /// The item on each layer of a tab; 0 for none.
    std::vector<int> laid(int tab) {
        std::vector<int> items;
        for (const std::string_view path : row().layers[tab - 1]) {
            items.push_back(layer(path).currentLabel() == "end" ? 0 : layer(path).currentFrame());
        }
        return items;
    }

    /// From the done button until the end buttons stand.
    void eatUp() {
        tap(view().child("done_bt"));
        for (int bite = 0; bite < row().bites; ++bite) {
            advance(900);
            tap(view().child("decoMc").toStage({0, -100}));
        }
        advance(2700);
    }

private:
    /// Puts the tile at the top of its gallery, which spares these tests the scrolling.
    void tapInView(Node& tile) {
        tile.parent()->setY(100 - tile.y());
        tap(tile);
    }
};

}  // namespace whisk
