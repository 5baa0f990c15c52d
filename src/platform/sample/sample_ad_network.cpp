/*
 * Plays the part of an ad network with artwork from the game's own library. A slot goes from
 * load() to show() to a SampleAdCard, and a banner is a node that joins the stage once it is both
 * loaded and wanted. Results are reported through the scope's zero delay and not from inside the
 * call, so callers meet the same order of events as with a network that takes time.
 */
#include "platform/sample/sample_ad_network.h"

#include <cmath>
#include <utility>

#include "platform/sample/sample_ad_card.h"
#include "runtime/library.h"
#include "runtime/pointer.h"
#include "runtime/stage.h"

namespace whisk {
namespace {

// Error codes.
constexpr int noUnit = 1;
constexpr int nothingLoaded = 2;

class SampleSlot : public AdSlot {
public:
    // Only whether there is a unit matters: with none, each load() ends in loadFailed with noUnit.
    SampleSlot(Stage& stage, AdKind kind, bool hasUnit, AdNotices notices)
        : kind_(kind), hasUnit_(hasUnit), notices_(std::move(notices)), scope_(stage) {}

    void load(const AdRequest& /*request*/) override {
        scope_.after(0, [this] {
            loaded_ = hasUnit_;
            if (loaded_) {
                artwork_ = scope_.stage().preload(SampleAdCard::symbolOf(rewarding()));
                notices_.loaded();
            } else {
                notices_.loadFailed(noUnit);
            }
        });
    }

    bool isLoaded() const override { return loaded_; }

    void show() override {
        // One load is good for one showing. The flag is taken at once, so a second show() before
        // another load has finished reports nothingLoaded.
        if (std::exchange(loaded_, false)) {
            scope_.after(0, [this] { open(); });
        } else {
            scope_.after(0, [this] { notices_.showFailed(nothingLoaded); });
        }
    }

private:
    bool rewarding() const { return kind_ != AdKind::interstitial; }

    void open() {
        // Told before the card is made, since the card's constructor already deactivates the
        // stage.
        notices_.shown();
        card_ = std::make_unique<SampleAdCard>(scope_.stage(), rewarding(), notices_);
    }

    AdKind kind_;
    bool hasUnit_;
    bool loaded_ = false;
    // Declared before card_, which keeps a reference to it and so has to be destroyed first.
    AdNotices notices_;
    std::shared_ptr<void> artwork_;
    std::unique_ptr<SampleAdCard> card_;  ///< the last one shown
    Scope scope_;
};

class SampleBanner : public AdBannerView {
public:
    SampleBanner(Stage& stage, AdNotices notices)
        : notices_(std::move(notices)), view_(stage.library().make("sampleAdBanner")), scope_(stage) {
        stage.pointer().addCover(*view_);
    }
    ~SampleBanner() override { view_->removeFromParent(); }

    void load(const AdRequest& /*request*/) override {
        scope_.after(0, [this] {
            loaded_ = true;
            notices_.loaded();
            // Applies a wish made before loading ended. The flag is read after the notice, so a
            // change that the listener makes there counts.
            setVisible(visible_);
        });
    }

    Size size() const override {
        const PixelRect window = scope_.stage().windowRect();
        // From stage units to window pixels: a view a third as wide as the stage measures 360 in a
        // window 1080 pixels wide.
        return {.width = static_cast<int>(std::lround(view_->width() * window.width / stageRect.width)),
                .height = static_cast<int>(std::lround(view_->height() * window.height / stageRect.height))};
    }

    void place(BannerEdge edge) override {
        view_->setPosition({(stageRect.width - view_->width()) / 2,
                            edge == BannerEdge::top ? 0 : stageRect.height - view_->height()});
    }

    void setVisible(bool visible) override {
        visible_ = visible;
        if (visible_ && loaded_) {
            scope_.stage().addChild(view_);
        } else {
            view_->removeFromParent();
        }
    }

private:
    AdNotices notices_;
    std::shared_ptr<Node> view_;
    bool loaded_ = false;
    bool visible_ = false;
    Scope scope_;
};

}  // namespace

std::unique_ptr<AdSlot> SampleAdNetwork::createSlot(AdKind kind, const std::string& unit, AdNotices notices) {
    return std::make_unique<SampleSlot>(scope_.stage(), kind, !unit.empty(), std::move(notices));
}

// The unit is ignored, so a banner loads even without one, unlike a slot.
std::unique_ptr<AdBannerView> SampleAdNetwork::createBanner(const std::string& /*unit*/, AdNotices notices) {
    return std::make_unique<SampleBanner>(scope_.stage(), std::move(notices));
}

}  // namespace whisk
