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
constexpr double secondsPerGame = 5;
constexpr int titleSize = 15;

}  // namespace

Carousel::Carousel(const ClientContext& context, Protocol& protocol)
    : protocol_(protocol), clip_(context.stage.library().make("McNimbrelBanner")), scope_(context.stage) {
    clip_->setName("carousel");
    for (const auto& [name, add] : {std::pair{"btnLeft", -1}, std::pair{"btnRight", 1}}) {
        auto& arrow = clip_->child(name);
        arrow.makeButton();
        scope_.listen(arrow, events::press, [this, step = add](Event&) { arrowPressed(step); });
    }
    if (auto* caption = dynamic_cast<TextField*>(clip_->find("txtMG"))) {
        writeCaption(*caption, IDS_TR_MORE_GAMES);
    }
    // Its host may leave the stage without taking it down; a still screen should sleep then.
    scope_.listen(*clip_, events::addedToStage,
                  [this](Event&) { ticking_ = scope_.onTick([this] { tick(); }); });
    scope_.listen(*clip_, events::removedFromStage, [this](Event&) { ticking_.cancel(); });
}

void Carousel::open(Node& banner, const BannerSlot& slot, int align, BannerIcons icons) {
    place(slot, align);
    banner.addChild(clip_);
    icons_ = std::move(icons);
    reported_.clear();
    index_ = 0;
    pause_ = 0;
    time_ = 0;
    showNextBannerIcon(0);
}

void Carousel::close() {
    for (const auto& icon : icons_) {
        icon->removeFromParent();
    }
    icons_.clear();
    if (clip_->find("bee") != nullptr) {
        clip_->clip("bee").stop();
        clip_->clip("fx").stop();
    }
    clip_->removeFromParent();
}

void Carousel::refresh() {
    if (clip_->visible() && clip_->parent() != nullptr) {
        showNextBannerIcon(0, false);
    }
}

void Carousel::place(const BannerSlot& slot, int align) {
    const double scale =
        slot.vertical() ? slot.iconArea.width / design.x : 1.15 * slot.iconArea.height / design.y;
    clip_->setScale(scale);
    const Point room = Point{slot.place.width, slot.place.height} - design * scale;
    const bool aligned = align >= -1 && align <= 1;
    const double before = (align + 1.0) / 2;
    if (slot.vertical()) {
        clip_->setPosition({slot.place.width / 2, aligned ? room.y * before : clip_->y()});
    } else {
        clip_->setPosition({aligned ? room.x * before + design.x * scale / 2 : clip_->x(), 0});
    }
}

void Carousel::arrowPressed(int add) {
    pause_ = secondsPerGame;
    showNextBannerIcon(add);
}

void Carousel::tick() {
    if (inBackground_ || !clip_->showing()) {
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
    if (icons_.empty()) {
        return;
    }
    if (add == 0 && clip_->find("bee") != nullptr) {
        clip_->clip("bee").gotoAndPlay(1);
        clip_->clip("fx").gotoAndPlay(1);
    }
    icons_[std::size_t(index_)]->removeFromParent();
    const int count = static_cast<int>(icons_.size());
    index_ = (index_ + add + count) % count;
    const auto& icon = icons_[std::size_t(index_)];

    const auto title = applyCase(icon->game().name, TextCase::caseUp, "en");
    LocNIMBREL::instance().writeInArea(clip_->child<TextField>("txt"), title,
                                       {.maxLine = 1, .size = titleSize});
    if (reported_.insert(icon->game().key()).second) {
        protocol_.impressionBannerV2(icon->game().key());
    }
    auto& holder = clip_->child("icoCont");
    holder.addChild(icon);
    if (fx && holder.find("osv") != nullptr) {
        auto& flash = holder.child<Clip>("osv");
        flash.bringToFront();
        flash.gotoAndPlay(1);
    }
}

}  // namespace whisk
