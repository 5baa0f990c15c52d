// A screen on which the hand offers one item at a time, the player carries it onto the step clip `bowl`, and
// that plays the step and calls back. A table's row drives it; a screen with more rules derives from it.
#pragma once

#include <map>

#include "screens/kitchen/preparation/chain_screen.h"
#include "screens/kitchen/preparation/preparation_row.h"

namespace whisk {

class PreparationScreen : public ChainScreen {
public:
    PreparationScreen(GameRoot& root, const PreparationRow& row);

    /// The opening. It is apart from the constructor so that rules can replace it.
    virtual void start();

protected:
    // The cycle. Rules override what differs on their screen.

    /// After a pick-up, with the clip on the pointer and the hand at the step clip.
    virtual void pickedUp() {}
    /// On every move and release of the carried clip.
    virtual void dropTest();
    /// The step clip's call-back: praise, then `changeItems`.
    virtual void stepDone();
    virtual void innerStepDone() {}
    /// The next offer, or the screen's end.
    virtual void advance();

    // What rules are made of.

    Clip& bowl() const { return view().clip("bowl"); }
    Clip& item(int number) const;
    const PreparationRow& row() const { return row_; }

    /// Offers item `nxtVar`.
    void offer();
    void offer(int number);
    /// Repeats the item just used, or makes the row's slides for it and advances.
    void changeItems();
    bool carriedTouches(const Node& target) const { return dummy_mc->touches(target); }
    /// Ends the carry and plays the step clip's next segment.
    void dropIntoBowl();
    /// Puts a tool straight back on the pointer, showing `frame`.
    void reattach(Clip& tool, int frame);
    void listenForDrop();
    void showHandAtBowl();
    /// Points at a marker of the artwork; a touch of the step clip then plays its next segment.
    void offerTap(std::string_view marker);
    void end() { standardEnd(row_.endSound, row_.next); }

    /// Notes where the artwork has placed the node and takes it off the stage: to the left if it belongs at
    /// that edge, else to the right. Every item starts like that.
    void park(Node& node);
    /// Where a parked node belongs.
    Point placeOf(const Node& node) const { return places_.at(&node); }
    void slideTo(Node& node, Point place, Callback then = {}, double seconds = 1);
    /// Slides the items to their places, one after another.
    void bringIn(std::vector<int> items, Callback then);
    void sendOut(int number, Callback then = {});

    /// The item of the next offer.
    int nxtVar = 1;
    /// The item picked last, and where it stood.
    int str = 0;
    Point pickedFrom;

private:
    void pickUp(int number);
    Clip& takeProxy(Clip& source);

    const PreparationRow& row_;
    std::map<const Node*, Point> places_;
};

}  // namespace whisk
