/*
 * Puts one game's icon at a time into a clip from the stage's library and steps through the list
 * in a ring. The arrows, the timer, a new opening and a picture's arrival all end in
 * showNextBannerIcon(), which swaps the icon, writes the title and reports the impression. The
 * timer runs only while the clip is on the stage. close() must come before the next open(), which
 * replaces the list without detaching the icon on show.
 */
#include "nimbrel/banner/carousel.h"

#include <algorithm>

#include "nimbrel/protocol.h"
#include "nimbrel/utils/caption.h"
#include "runtime/clip.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "runtime/text/text_field.h"

namespace whisk {
namespace {

/// The clip's size; it hangs from the middle of its top edge.
constexpr Point design{290, 240};
/// In a horizontal banner it is this much higher than the icon area, and so about as high as the banner.
constexpr double overshoot = 1.15;
constexpr double secondsPerGame = 5;
constexpr int titleSize = 15;

}  // namespace

Carousel::Carousel(const ClientContext& context, Protocol& protocol)
    : protocol_(protocol), bannerMc_(context.stage.library().make("McNimbrelBanner")), scope_(context.stage) {
    bannerMc_->setName("carousel");
    for (const auto& [name, add] : {std::pair{"btnLeft", -1}, std::pair{"btnRight", 1}}) {
        auto& arrow = bannerMc_->child(name);
        arrow.makeButton();
        scope_.listen(arrow, events::press, [this, step = add](Event&) { arrowPressed(step); });
    }
    if (auto* caption = dynamic_cast<TextField*>(bannerMc_->find("txtMG"))) {
        writeCaption(*caption, IDS_TR_MORE_GAMES);
    }
    // Its host may leave the stage without taking it down; a still screen should sleep then.
    scope_.listen(*bannerMc_, events::addedToStage,
                  [this](Event&) { ticking_ = scope_.onTick([this] { tick(); }); });
    scope_.listen(*bannerMc_, events::removedFromStage, [this](Event&) { ticking_.cancel(); });
}

void Carousel::open(Node& banner, const BannerSlot& slot, int align, BannerIcons icons) {
    place(slot, align);
    banner.addChild(bannerMc_);
    icons_ = std::move(icons);
    bannerAlreadySendedImpressions_.clear();
    iconInxNow_ = 0;
    pause_ = 0;
    time_ = 0;
    showNextBannerIcon(0);
}

void Carousel::close() {
    for (const auto& icon : icons_) {
        icon->removeFromParent();
    }
    icons_.clear();
    if (bannerMc_->find("bee") != nullptr) {
        bannerMc_->clip("bee").stop();
        bannerMc_->clip("fx").stop();
    }
    bannerMc_->removeFromParent();
}

void Carousel::refresh() {
    if (bannerMc_->visible() && bannerMc_->parent() != nullptr) {
        showNextBannerIcon(0, false);
    }
}

void Carousel::place(const BannerSlot& slot, int align) {
    const double scale =
        slot.vertical() ? slot.iconArea.width / design.x : overshoot * slot.iconArea.height / design.y;
    bannerMc_->setScale(scale);
    const Point room = Point{slot.place.width, slot.place.height} - design * scale;
    const bool aligned = align >= -1 && align <= 1;
    // Maps -1, 0 and 1 to 0, 0.5 and 1, the share of the spare room that lies before the clip.
    // With any other alignment the clip keeps the coordinate it already has.
    const double before = (align + 1.0) / 2;
    if (slot.vertical()) {
        bannerMc_->setPosition({slot.place.width / 2, aligned ? room.y * before : bannerMc_->y()});
    } else {
        // x is the clip's middle, hence the added half width: for 0 it comes to half the slot's
        // width, for -1 to half the clip's own.
        bannerMc_->setPosition({aligned ? room.x * before + design.x * scale / 2 : bannerMc_->x(), 0});
    }
}

void Carousel::arrowPressed(int add) {
    // `time_` is left as it is: an arrow pressed 3 seconds into a turn puts the next move off by 5
    // + 2 seconds.
    pause_ = secondsPerGame;
    showNextBannerIcon(add);
}

void Carousel::tick() {
    if (inBackground_ || !bannerMc_->showing()) {
        return;
    }
    constexpr double tickSeconds = 1 / (Stage::frameRate + 0.001);
    if (pause_ > 0) {
        pause_ -= tickSeconds;
        return;
    }
    time_ += tickSeconds;
    if (time_ >= secondsPerGame) {
        time_ = 0;
        showNextBannerIcon(1);
    }
}

void Carousel::showNextBannerIcon(int add, bool fx) {
    // After close() the list is empty, and both the index and the remainder below need at least
    // one icon.
    if (icons_.empty()) {
        return;
    }
    // A step of 0 comes from open() and refresh() and restarts these two clips; a change of game
    // leaves them alone.
    if (add == 0 && bannerMc_->find("bee") != nullptr) {
        bannerMc_->clip("bee").gotoAndPlay(1);
        bannerMc_->clip("fx").gotoAndPlay(1);
    }
    icons_[std::size_t(iconInxNow_)]->removeFromParent();
    const int count = static_cast<int>(icons_.size());
    // Adding `count` keeps the remainder from going negative: with 3 icons, a step of -1 from
    // index 0 gives (0 - 1 + 3) % 3 = 2.
    iconInxNow_ = (iconInxNow_ + add + count) % count;
    const auto& icon = icons_[std::size_t(iconInxNow_)];

    const auto title = applyCase(icon->game().name, TextCase::caseUp, "en");
    LocNIMBREL::instance().writeInArea(bannerMc_->child<TextField>("txt"), title,
                                       {.maxLine = 1, .size = titleSize});
    // insert() succeeds once per game until open() clears the set, so a second round or a refresh
    // reports nothing.
    if (bannerAlreadySendedImpressions_.insert(icon->game().key()).second) {
        protocol_.impressionBannerV2(icon->game().key());
    }
    auto& holder = bannerMc_->child("icoCont");
    holder.addChild(icon);
    if (fx && holder.find("osv") != nullptr) {
        auto& flash = holder.child<Clip>("osv");
        flash.bringToFront();
        flash.gotoAndPlay(1);
    }
}

}  // namespace whisk
