/*
 * Shows one tab of items at a time and lays lockers over a fixed list of slots until the saved
 * unlock for that tab is 1. A click counts only if its target is a locker and its tab is in the
 * armed set. It then asks for a rewarded ad, and an earned reward saves the unlock and lays the
 * lockers anew.
 */
#include "screens/decorate/item_panel.h"

#include "ads/ad_break.h"
#include "platform/stores.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/stage.h"
#include "screens/decorate/decorate_table.h"
#include "shell/game_root.h"
#include "shell/save_store.h"
#include "shell/services.h"

namespace whisk {
namespace {

constexpr std::string_view lockerName = "locker";
// Slots beyond the row's item count are skipped, so a row of 8 items gets lockers on 3, 4, 7 and 8
// only.
constexpr int lockedSlots[] = {3, 4, 7, 8, 11, 12, 15, 16, 19, 20};
constexpr Milliseconds rearmDelay = 100;

}  // namespace

ItemPanel::ItemPanel(GameRoot& root, Clip& pann, const DecorateRow& row)
    : root_(root), pann_(pann), row_(row), scope_(root.stage()), rearming_(root.stage()) {
    for (int number = 1; number <= row_.items; ++number) {
        item(number).makeButton();
    }
    scope_.listen(pann_, events::click, this, &ItemPanel::click);
    showTab(1);
}

int ItemPanel::tab() const {
    return pann_.currentFrame();
}

void ItemPanel::showTab(int tab) {
    pann_.gotoAndStop(tab);
    armedTabs_.insert(tab);
    setLockers();
}

int ItemPanel::itemOf(const Node& target) const {
    for (int number = 1; number <= row_.items; ++number) {
        if (&target == &item(number)) {
            return number;
        }
    }
    return 0;
}

void ItemPanel::disarm() {
    rearming_.cancelAll();
    armedTabs_.erase(tab());
}

void ItemPanel::rearm() {
    // The tab is taken at the tap, so a change of tab within the delay still arms the one that was
    // tapped.
    rearming_.after(rearmDelay, [this, tapped = tab()] { armedTabs_.insert(tapped); });
}

Node& ItemPanel::item(int number) const {
    return pann_.child(fmt::format("gg{}", number));
}

bool ItemPanel::locked(int tab) const {
    return root_.sharedobj.number(unlockKey(row_.screenDigit, tab)) != 1;
}

void ItemPanel::setLockers() {
    clearLockers();
    if (!locked(tab())) {
        return;
    }
    for (const int slot : lockedSlots) {
        if (slot <= row_.items) {
            Clip& locker = root_.stage().library().addClip(pann_, "locker_mc_icon");
            locker.setName(std::string(lockerName));
            locker.setPosition(item(slot).position());
            locker.makeButton();
        }
    }
}

void ItemPanel::clearLockers() {
    // The lockers share one name and find() gives one at a time, so the loop runs until none is
    // left.
    while (Node* locker = pann_.find(lockerName)) {
        locker->removeFromParent();
    }
}

void ItemPanel::click(const Event& event) {
    if (event.target->name() != lockerName || !armedTabs_.contains(tab())) {
        return;
    }
    log::debug("Addddddd---Play");
    // The tab is fixed when the ad is asked for; the reward unlocks that one even if another is
    // showing by then.
    scope_.own(root_.services().adBreak->rewarded([this, offered = tab()](bool earned) {
        if (earned) {
            unlock(offered);
        }
    }));
}

void ItemPanel::unlock(int tab) {
    root_.sharedobj.setNumber(unlockKey(row_.screenDigit, tab), 1);
    // The store logs a failure, and keeps the unlock for this run.
    root_.sharedobj.flush();
    setLockers();
}

}  // namespace whisk
