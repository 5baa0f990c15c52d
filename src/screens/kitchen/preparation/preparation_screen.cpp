/*
 * Runs the cycle of offer, carry and drop. An offered item is armed, and its touch puts it or its
 * proxy on the pointer; the drop test ends the carry over the bowl and plays the bowl's next
 * segment, whose stop frame calls stepDone(). From there the row decides, by the item picked last,
 * whether that item is repeated, others slide in and out, or the screen ends. nxtVar holds the
 * item on offer and str the one picked last.
 */
#include "screens/kitchen/preparation/preparation_screen.h"

#include <algorithm>
#include <utility>

#include "screens/kitchen/table_words.h"
#include "shell/game_root.h"

namespace whisk {
namespace {

constexpr double handAboveItem = 100;
constexpr double handAboveTallItem = 150;
constexpr double handAboveBowl = 50;
/// How far from its place a thing waits to slide in.
constexpr double parkingDistance = 1300;
constexpr double leftForGoodX = 1900;
/// A delay that ends with the next tick, once the input under way has been handled.
constexpr Milliseconds afterThisTouch = 0;

}  // namespace

// The row is kept by reference, so it has to outlive the screen.
PreparationScreen::PreparationScreen(GameRoot& root, const PreparationRow& row)
    : ChainScreen(root), row_(row) {
    noteMachines(row_.clips);
    bindClips(root_, scope_, row_.clips, [this](CallBack callBack) {
        if (callBack == CallBack::step) {
            stepDone();
        } else {
            innerStepDone();
        }
    });
    open(nameOf(row_.label));
    // Items are numbered without a gap: the first number without a clip ends the search.
    for (int number = 1; view().find(numbered("item", number)) != nullptr; ++number) {
        park(item(number));
    }
}

void PreparationScreen::start() {
    bringIn(row_.opening, [this] { offer(); });
}

Clip& PreparationScreen::item(int number) const {
    return view().clip(numbered("item", number));
}

void PreparationScreen::offer() {
    Clip& offered = item(nxtVar);
    showHand(offered, {0, holds(row_.tallItems, nxtVar) ? -handAboveTallItem : -handAboveItem});
    arm(offered, [this, number = nxtVar] { pickUp(number); });
}

void PreparationScreen::offer(int number) {
    dummy_mc = nullptr;
    nxtVar = number;
    offer();
}

// The place is noted before carry() can move the clip, and str is set before takeProxy(), which
// shows the frame with that number.
void PreparationScreen::pickUp(int number) {
    Clip& picked = item(number);
    showHandAtBowl();
    pickedFrom = picked.position();
    root_.playSound(Sound::click);
    str = number;
    Clip& carried = holds(row_.byProxy, number) ? takeProxy(picked) : picked;
    if (Node* shadow = picked.find("sh"); shadow != nullptr) {
        shadow->hide();
    }
    carry(carried);
    listenForDrop();
    pickedUp();
}

Clip& PreparationScreen::takeProxy(Clip& source) {
    source.nextFrame();
    Clip& obj = view().clip("obj");
    if (row_.proxyShowsItem) {
        obj.gotoAndStop(str);
    }
    return obj;
}

void PreparationScreen::listenForDrop() {
    listenToCarried([this] { dropTest(); });
}

void PreparationScreen::dropTest() {
    if (carriedTouches(bowl())) {
        dropIntoBowl();
    }
}

void PreparationScreen::dropIntoBowl() {
    endCarry();
    playOn(bowl());
}

void PreparationScreen::stepDone() {
    root_.dreemfun();
    changeItems();
}

void PreparationScreen::changeItems() {
    // In the batter row item 3 has the bound 280: the stops at 174, 211 and 249 offer it again and
    // 289 moves on, which makes four eggs.
    if (str == row_.repeated.item && bowl().currentFrame() <= row_.repeated.bound) {
        offer(str);
        return;
    }
    const auto change = std::ranges::find(row_.changes, str, &ItemChange::after);
    if (change == row_.changes.end()) {
        advance();
        return;
    }
    const Callback arrive = [this, change] { bringIn(change->arrive, [this] { advance(); }); };
    for (const int number : change->leave) {
        // With leaveFirst the arrivals hang on the last leaver's slide, so leave must not be empty
        // then.
        sendOut(number, change->leaveFirst && number == change->leave.back() ? arrive : Callback());
    }
    if (!change->leaveFirst) {
        arrive();
    }
}

void PreparationScreen::advance() {
    if (str == row_.lastItem) {
        end();
    } else {
        offer(nxtVar + 1);
    }
}

// Goes round pickUp(), so str and pickedFrom keep their values and pickedUp() is not called.
void PreparationScreen::reattach(Clip& tool, int frame) {
    tool.gotoAndStop(frame);
    carry(tool);
    listenForDrop();
}

void PreparationScreen::showHandAtBowl() {
    showHand(bowl(), {row_.handOffset, -handAboveBowl});
}

void PreparationScreen::offerTap(std::string_view marker) {
    pointAt(marker);
    // A tap that drops the last thing in goes on to press the step clip. Armed when that touch is over, the
    // step clip waits for a touch of its own.
    scope_.after(afterThisTouch, [this] { armTap(bowl(), [this] { playOn(bowl()); }); });
}

void PreparationScreen::park(Node& node) {
    // A second call would note the parked position as the node's place.
    places_[&node] = node.position();
    const bool onTheLeft = node.stageBounds().centre().x < stageRect.width / 4;
    node.setX(node.x() + (onTheLeft ? -parkingDistance : parkingDistance));
}

void PreparationScreen::slideTo(Node& node, Point place, Callback then, double seconds) {
    scope_.tween(node, {.x = place.x, .y = place.y, .seconds = seconds, .onComplete = std::move(then)});
}

void PreparationScreen::bringIn(std::vector<int> items, Callback then) {
    // The list {4, 5} slides 4, then calls itself with {5}, then with nothing left, which runs the
    // call-back. An empty list runs it at once.
    if (items.empty()) {
        then();
        return;
    }
    Clip& first = item(items.front());
    items.erase(items.begin());
    slideTo(first, placeOf(first), [this, items, then = std::move(then)] { bringIn(items, then); });
}

void PreparationScreen::sendOut(int number, Callback then) {
    scope_.tween(item(number), {.x = leftForGoodX, .ease = Ease::in, .onComplete = std::move(then)});
}

}  // namespace whisk
