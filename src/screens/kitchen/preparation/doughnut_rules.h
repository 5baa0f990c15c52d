// What the screens of the doughnuts do beyond their rows.
#pragma once

#include "screens/kitchen/preparation/preparation_screen.h"

namespace whisk {

/// The scissors open each of three packets before it is emptied, and a fresh bowl comes for the next.
class PacketsAndScissors : public PreparationScreen {
public:
    PacketsAndScissors(GameRoot& root, const PreparationRow& row);

    void start() override;

private:
    void pickedUp() override;
    void dropTest() override;
    void stepDone() override;
    void advance() override;

    void putScissorsBack();
    void bringNextPacket();

    const Point bowlPlace_;
    /// The packet that the scissors open next; past the last one when all are open.
    int mnc = 1;
};

/// The batter is mixed. Its spoon has to be filled from the jar before the bowl takes it.
class BatterAndSpoon : public PreparationScreen {
public:
    using PreparationScreen::PreparationScreen;

private:
    void pickedUp() override;
    void dropTest() override;
    void innerStepDone() override;
    void advance() override;
};

/// Every move of the brush butters a little more of the tin; then its four rings are filled in turn.
class RingTin : public PreparationScreen {
public:
    using PreparationScreen::PreparationScreen;

private:
    void pickedUp() override;
    void dropTest() override;
    void innerStepDone() override;

    /// One move of the brush.
    void moveitemfuns53();
    /// None when all are filled.
    Clip* firstEmptyRing() const;
};

/// The plate does not call back: it shows one more frame for each item.
class DoughnutPlate : public PreparationScreen {
public:
    using PreparationScreen::PreparationScreen;

    void start() override;

private:
    void dropTest() override;

    /// Lets the item's doughnut take its dip in the icing, if it has one.
    void dip(int number);
};

}  // namespace whisk
