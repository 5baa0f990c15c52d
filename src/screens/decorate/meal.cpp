/*
 * Alternates between offering a bite and a pause for chewing until the row's count of bites is
 * used up. begin() schedules eatStep(), which shows the bite area or ends the meal, and a press on
 * the area runs bite(), which schedules eatStep() again.
 */
#include "screens/decorate/meal.h"

#include "screens/decorate/decorate_table.h"
#include "shell/game_root.h"

namespace whisk {
namespace {

constexpr Milliseconds firstBiteDelay = 800;
constexpr Milliseconds chewing = 500;
constexpr Milliseconds endDelay = 1000;
constexpr double promptY = 120;
constexpr double promptAwayY = -500;

}  // namespace

Meal::Meal(GameRoot& root, Clip& screen, const DecorateRow& row, Callback onEaten)
    : root_(root),
      prompt_(screen.child("eat_mc")),
      mask_(screen.clip("decoMc.mas1")),
      biteArea_(screen.clip("decoMc.htMc")),
      crumbs_(screen.clip("decoMc.crumbs")),
      bittenEdge_(screen.child("decoMc").child(row.maskedClip).child<Clip>("bitten")),
      bitesLeft_(row.bites),
      onEaten_(std::move(onEaten)),
      scope_(root.stage()) {
    screen.child("decoMc").child(row.maskedClip).setMask(&mask_);
    biteArea_.makeButton();
    biteArea_.hide();
    scope_.listen(biteArea_, events::press, this, &Meal::bite);
}

void Meal::begin() {
    scope_.tween(prompt_, {.y = promptY, .ease = Ease::strongOut});
    scope_.after(firstBiteDelay, [this] { eatStep(); });
}

void Meal::eatStep() {
    if (bitesLeft_ > 0) {
        biteArea_.show();
        return;
    }
    scope_.tween(prompt_, {.y = promptAwayY});
    scope_.after(endDelay, onEaten_);
}

void Meal::bite() {
    --bitesLeft_;
    // The four clips move in step, one frame a bite, so the mask, the bitten edge, the crumbs and
    // the next spot to press keep matching each other.
    for (Clip* clip : {&mask_, &bittenEdge_, &crumbs_, &biteArea_}) {
        clip->nextFrame();
    }
    root_.playSound(Sound::eat);
    // Hidden until the next eatStep(), so a press while chewing takes no bite and the count cannot
    // fall below 0.
    biteArea_.hide();
    scope_.after(chewing, [this] { eatStep(); });
}

}  // namespace whisk
