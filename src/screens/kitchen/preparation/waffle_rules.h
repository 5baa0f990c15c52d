// What the screens of the blueberry waffle stack do beyond their rows.
#pragma once

#include "screens/kitchen/preparation/preparation_screen.h"

namespace whisk {

/// The batter is mixed; then the bowl gives way to a board, on which the knife makes four cuts.
class BatterAndBoard : public PreparationScreen {
public:
    BatterAndBoard(GameRoot& root, const PreparationRow& row);

private:
    void pickedUp() override;
    void dropTest() override;
    void advance() override;

    void offerCut();
    void cut();
    void refreshBoard();

    Node& panel_;
    Clip& board_;
};

/// The iron is opened, filled, closed and switched on.
class WaffleIron : public PreparationScreen {
public:
    using PreparationScreen::PreparationScreen;

    void start() override { stepDone(); }

private:
    void dropTest() override;
    void stepDone() override;
};

/// Cream and berries are whipped in the processor; the knife then dips into it and spreads a waffle, thrice.
class CreamAndKnife : public PreparationScreen {
public:
    using PreparationScreen::PreparationScreen;

private:
    void dropTest() override;
    void stepDone() override;
    void advance() override;

    void spread();
};

/// Each item goes into a slot of its own on the plate, which does not call back.
class WaffleStack : public PreparationScreen {
public:
    using PreparationScreen::PreparationScreen;

private:
    void dropTest() override;
};

}  // namespace whisk
