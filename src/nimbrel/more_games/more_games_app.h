// The full-screen, scrolling list of the maker's other games. A tap on a row leads to that game's store page.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "nimbrel/more_games/game_catalogue.h"
#include "nimbrel/more_games/row_scroller.h"

namespace whisk {

class Bitmap;
class Clip;

class MoreGamesApp {
public:
    MoreGamesApp(const ClientContext& context, const std::string& nimbrelID,
                 std::function<void(const GameInfo&)> sendClickFun);
    ~MoreGamesApp();

    void newGamesListFromServer(const GameList& listObj) { catalogue_.merge(listObj); }
    /// Over everything on the stage, scrolled to where it last stood.
    void show();
    /// Sends "moreAppsDismissed" and answers true when the list was open.
    bool hide();

    /// In the order of the rows; none past the end.
    const GameInfo* getGameInfo(int inx) const;

private:
    struct Row {
        Clip& clip;
        Bitmap& icon;
        int game = 0;
    };

    void build();
    void addRow(int game);
    void redraw();
    void fill(const Row& row);
    void tick();
    void followScroller();
    void rowReleased(const Row& row, Event& event);
    int pointerY() const;

    ClientContext context_;
    std::function<void(const GameInfo&)> sendClick_;
    GameCatalogue catalogue_;
    RowScroller scroller_;
    std::shared_ptr<Clip> skin_;  ///< made at the first showing
    Node* strip_ = nullptr;
    std::vector<Row> rows_;
    const Clip* pressedRow_ = nullptr;
    int spinnerFrame_ = 1;
    Scope scope_;
    Scope whileShown_;
};

}  // namespace whisk
