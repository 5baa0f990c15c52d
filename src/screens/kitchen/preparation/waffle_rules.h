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

    void cut();
    /// The board has slid out, and comes back with the next fruit.
    void repeathj();
    /// The board is in its place: the next cut is offered.
    void repeathj1();

    Node& panel_;
    Clip& board_;
};

/// The iron is opened, filled, closed and switched on.
class WaffleIron : public PreparationScreen {
public:
    using PreparationScreen::PreparationScreen;

    void start() override { clickfunc(); }

private:
    void dropTest() override;
    void stepDone() override;

    /// Offers the tap that the iron's frame asks for, or ends the screen.
    void clickfunc();
    /// The iron is open: the batter comes.
    void clickfunck();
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
    /// Points at the waffle.
    void hgj();
};

/// Each item goes into a slot of its own on the plate, which does not call back.
class WaffleStack : public PreparationScreen {
public:
    using PreparationScreen::PreparationScreen;

private:
    void dropTest() override;
};

}  // namespace whisk
