/*
 * Connects the button to the rating box: a click shows the rating dialog, and either of the box's
 * two events hides the button.
 */
#include "services/rating/rate_us_btn.h"

#include "runtime/log.h"
#include "runtime/node.h"
#include "services/rating/rate_box_example.h"

namespace whisk {

RateUsBtn::RateUsBtn(Stage& stage, Node& button, RateBoxExample* rateBox) : rateBox_(rateBox), scope_(stage) {
    button.makeButton();
    if (rateBox_ == nullptr) {
        return;
    }
    scope_.listen(*rateBox_, RateBoxExample::didRate, &button, &Node::hide);
    scope_.listen(*rateBox_, RateBoxExample::reviewLimitReached, &button, &Node::hide);
    scope_.listen(button, events::click, this, &RateUsBtn::displayRating);
    // The events tell only of changes from now on; what earlier runs stored has to be asked for
    // here.
    button.setVisible(!rateBox_->didRateCurrentVersion() && !rateBox_->isRatingControllerLimitReached());
}

void RateUsBtn::displayRating() {
    log::debug("did rate version {}", rateBox_->didRateCurrentVersion());
    rateBox_->showRatingDialog();
}

}  // namespace whisk
