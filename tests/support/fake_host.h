// Stands in for the game root where one service is tested by itself, and records what it is asked.
#pragma once

#include <vector>

#include "services/banner_slot.h"
#include "services/game_host.h"
#include "services/localization/string_tables.h"
#include "support/test_stage.h"

namespace whisk {

// Stage and device are those of the TestStage, which must outlive this host, and the display is
// the stage itself. Requests for sounds and banners are only recorded, so nothing is heard or
// shown.
class FakeHost : public GameHost {
public:
    explicit FakeHost(TestStage& test) : test_(test) {}

    bool soundOn = true;
    bool adBannerVisible = true;
    std::vector<Sound> sounds;
    std::vector<BannerSlot> promotionBanners;

    Stage& stage() override { return test_.stage(); }
    Device& device() override { return test_.device(); }
    Node& display() override { return test_.stage(); }
    Localization& LOC() override { return LocalizationGAMETITLE::instance(); }
    // A service tested with this host gets no clip here and has to cope with null.
    Clip* bar_content() override { return nullptr; }
    void activateSound(bool on) override { soundOn = on; }
    void playSound(Sound sound) override { sounds.push_back(sound); }
    void setAdBannerVisible(bool visible) override { adBannerVisible = visible; }
    void showPromotionBanner(Node& /*host*/, const BannerSlot& slot) override {
        promotionBanners.push_back(slot);
    }

private:
    // Must stay above `tables_`, whose initialiser already uses it.
    TestStage& test_;
    // Set up and owned by the host, so the tables are there from its construction and are released
    // with it.
    std::unique_ptr<SharedStringTables> tables_ = SharedStringTables::init(test_.device());
};

}  // namespace whisk
