// The items of one tab at a time, and the lockers over half of them. A tap on a locker offers a rewarded
// ad, whose reward unlocks that tab for good.
#pragma once

#include <set>

#include "runtime/scope.h"

namespace whisk {

struct DecorateRow;
class GameRoot;

class ItemPanel {
public:
    /// Frame K of `pann` is tab K; the panel starts on tab 1.
    ItemPanel(GameRoot& root, Clip& pann, const DecorateRow& row);

    int tab() const;
    void showTab(int tab);
    /// The number of the item that `target` is, or 0.
    int itemOf(const Node& target) const;

    // A drag that ends on the locker where it began is a click too, so a drag disarms the lockers, also
    // when a tap just before it has asked for them to be armed again.
    void disarm();
    /// After a tap; it takes effect once that tap's own click has passed.
    void rearm();

private:
    Node& item(int number) const;
    bool locked(int tab) const;
    void setLockers();
    void clearLockers();
    void click(const Event& event);
    void unlock(int tab);

    GameRoot& root_;
    Clip& pann_;
    const DecorateRow& row_;
    std::set<int> armedTabs_;
    Scope scope_;
    Scope rearming_;
};

}  // namespace whisk
