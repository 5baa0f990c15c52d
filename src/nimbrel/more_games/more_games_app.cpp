/*
 * Builds the full-screen list from a skin and eleven row clips and keeps those clips matched to
 * the games in view. The skin is made at the first show(); until then a change in the catalogue
 * only updates the scroller's count. While the list is open, each tick moves the scroller by the
 * pointer and followScroller() places the strip and hands clips that left the window to other
 * games. A tap travels from a row's press through rowReleased() to the function given at
 * construction.
 */
#include "nimbrel/more_games/more_games_app.h"

#include <utility>

#include "nimbrel/answers/promotion.h"
#include "nimbrel/utils/caption.h"
#include "runtime/clip.h"
#include "runtime/library.h"
#include "runtime/pointer.h"
#include "runtime/shapes.h"
#include "runtime/stage.h"
#include "runtime/text/text_field.h"

namespace whisk {
namespace {

using Arrow = RowScroller::Arrow;

/// With the strip at its top, this puts the first row just under the header.
constexpr double holderY = -2 * RowScroller::BTN_H - 12;
// The spinner's frames count from 1, so spinnerFrame_ runs 1 to 19 and then starts again at 1.
constexpr int spinnerFrames = 19;

struct ArrowButton {
    std::string_view name;
    Arrow arrow;
};

constexpr ArrowButton arrowButtons[] = {{"btnUp", Arrow::up}, {"btnDown", Arrow::down}};

/// Fits a title into two lines, but only once: fitting is slow, and each arriving icon refills the rows.
void writeTitle(TextField& field, const std::string& title) {
    if (field.text() != title) {
        LocNIMBREL::instance().writeInArea(field, title, {.maxLine = 2});
    }
}

}  // namespace

MoreGamesApp::MoreGamesApp(const ClientContext& context, const std::string& nimbrelID,
                           std::function<void(const GameInfo&)> sendClickFun)
    : context_(context),
      sendClick_(std::move(sendClickFun)),
      catalogue_(context, nimbrelID, [this] { redraw(); }),
      scope_(context.stage),
      whileShown_(context.stage) {}

// The stage may still hold the skin here, so it is taken off before the members that its listeners
// use are gone.
MoreGamesApp::~MoreGamesApp() {
    if (skin_) {
        skin_->removeFromParent();
    }
}

void MoreGamesApp::show() {
    LocNIMBREL::instance().loadCookiesOrUseOSlangOrSetDefault();
    if (!skin_) {
        build();
    }
    auto& stage = context_.stage;
    stage.addChild(skin_);
    // The finger may have been down when the list was last closed, and its release went unheard.
    // Without this stop the strip would drag or drift on its own.
    scroller_.halt();
    pressedRow_ = nullptr;
    followScroller();

    // show() may be called while the list is open. Dropping the old listeners first keeps one tick
    // from counting twice.
    whileShown_.cancelAll();
    whileShown_.listen(*skin_, events::press, [this](Event&) { scroller_.press(pointerY()); });
    // Heard on the stage and not on the skin, so that a finger lifted anywhere ends the drag and
    // lets go of a held arrow.
    whileShown_.listen(stage, events::release, &scroller_, &RowScroller::release);
    whileShown_.onTick([this] { tick(); });
}

// The answer tells the caller whether there was anything to close: RunningClient stops a key event
// only on true.
bool MoreGamesApp::hide() {
    if (!skin_ || skin_->parent() == nullptr) {
        return false;
    }
    context_.events.dispatchEvent(ClientNames::MOREAPPS_DISMISSED);
    skin_->removeFromParent();
    whileShown_.cancelAll();
    return true;
}

const GameInfo* MoreGamesApp::getGameInfo(int inx) const {
    const auto* game = catalogue_.at(inx);
    return game != nullptr ? &game->info : nullptr;
}

void MoreGamesApp::build() {
    skin_ = context_.stage.library().make("McMoreGamesAppSkin");
    skin_->setName("moreGames");
    context_.stage.pointer().addCover(*skin_);
    skin_->setScale({stageRect.width / promotionSpace.width, stageRect.height / promotionSpace.height});
    writeCaption(skin_->child<TextField>("mcHead.txt"), IDS_TR_MORE_GAMES);

    auto& close = skin_->child("mcHead.btnClose");
    close.makeButton();
    // Listeners made while building belong to scope_ and stay for later showings; only those of
    // whileShown_ come and go with the list.
    scope_.listen(close, events::release, this, &MoreGamesApp::hide);
    for (const auto& button : arrowButtons) {
        auto& node = skin_->child(button.name);
        node.makeButton();
        scope_.listen(node, events::press, [this, arrow = button.arrow](Event& event) {
            scroller_.holdArrow(arrow);
            // Without this the press would go on to the skin and start a drag as well.
            event.stop();
        });
    }

    const auto holder = std::make_shared<Node>();
    // The fixed shift sits in the holder, so the strip can take the scroller's offset as it is. At
    // the top the strip stands at 384, which puts the first row at 384 - 268 = 116 in the skin.
    holder->setY(holderY);
    skin_->addChildAt(holder, 1);
    strip_ = &holder->add();
    strip_->setName("rows");
    for (int game = 0; game < RowScroller::windowRows; ++game) {
        addRow(game);
    }
    redraw();
}

void MoreGamesApp::addRow(int game) {
    const auto clip = context_.stage.library().make("McMoreGamesAppBtn");
    strip_->addChild(clip);
    clip->makeButton();
    writeCaption(clip->child<TextField>("btnInstall.txt"), IDS_TR_INSTALL);
    writeCaption(clip->child<TextField>("featured.txt"), IDS_TR_NEW);
    // The listeners keep the index and look the row up when they run. A reference into rows_ would
    // dangle once a later push_back moves the vector.
    const std::size_t index = rows_.size();
    rows_.push_back({.clip = *clip, .icon = clip->child("ico").add<Bitmap>(), .game = game});
    scope_.listen(*clip, events::press, [this, index](Event&) { pressedRow_ = &rows_[index].clip; });
    scope_.listen(*clip, events::release, [this, index](Event& event) { rowReleased(rows_[index], event); });
}

void MoreGamesApp::redraw() {
    scroller_.setGameCount(catalogue_.size());
    for (const auto& row : rows_) {
        fill(row);
    }
}

void MoreGamesApp::fill(const Row& row) {
    const auto* game = catalogue_.at(row.game);
    row.clip.setY(RowScroller::BTN_H * row.game);
    row.clip.setVisible(game != nullptr);
    writeTitle(row.clip.child<TextField>("txtTitle"), game != nullptr ? game->info.title : "");
    if (game == nullptr) {
        return;
    }
    row.clip.child("featured").setVisible(game->info.featured != 0);
    auto& skeleton = row.clip.child("ico.skeleton");
    skeleton.setVisible(!game->icon);
    row.clip.child("loadingCircle").setVisible(!game->icon);
    row.icon.setImage(game->icon);
    if (game->icon) {
        // Each axis is scaled by itself, so a picture of any proportions fills exactly the place
        // of the skeleton.
        row.icon.setScale({skeleton.width() / game->icon->width, skeleton.height() / game->icon->height});
    }
}

void MoreGamesApp::tick() {
    spinnerFrame_ = spinnerFrame_ % spinnerFrames + 1;
    for (const auto& row : rows_) {
        if (auto& spinner = row.clip.clip("loadingCircle"); spinner.showing()) {
            spinner.gotoAndStop(spinnerFrame_);
        }
    }
    // The scroller has to move first, since followScroller() reads the offset that this tick
    // leaves behind.
    scroller_.tick(pointerY());
    followScroller();
}

void MoreGamesApp::followScroller() {
    strip_->setY(scroller_.offset());
    for (const auto& button : arrowButtons) {
        skin_->child(button.name).setVisible(scroller_.arrowShown(button.arrow));
    }
    // A row that has dropped out of the window comes in again at its other end.
    constexpr int count = RowScroller::windowRows;
    // The window's top is never below 0, because the offset is held at or under its top rest. With
    // top 2, the clip of game 0 gives a remainder of -2, then 9, and moves to game 11; the clip of
    // game 5 gives 3 and stays. Adding count turns the negative remainder of % into a place in the
    // window.
    const int top = scroller_.windowTop();
    for (auto& row : rows_) {
        const int game = top + ((row.game - top) % count + count) % count;
        if (std::exchange(row.game, game) != game) {
            fill(row);
        }
    }
}

void MoreGamesApp::rowReleased(const Row& row, Event& event) {
    // A tap needs the press and the release on the same row, with no fast movement between them.
    // The pressed row is forgotten whatever the outcome, and scrolling() must be read before
    // release() clears it.
    const bool tapped = std::exchange(pressedRow_, nullptr) == &row.clip && !scroller_.scrolling();
    if (const auto* game = getGameInfo(row.game); tapped && game != nullptr) {
        sendClick_(*game);
        // Stopping the event keeps it from the stage's listener, which would otherwise have
        // released the scroller.
        scroller_.release();
        event.stop();
    }
}

int MoreGamesApp::pointerY() const {
    return static_cast<int>(context_.stage.pointer().position().y);
}

}  // namespace whisk
