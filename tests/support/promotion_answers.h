// Sound answers of the cross-promotion server, for a test to change as it needs. Game N is of campaign 10 N.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace whisk::answers {

using nlohmann::json;

// The folder here is the one that `PromotionRig::servePictures` answers for, so a change to it
// must be made there too.
inline std::string upload(const std::string& name) {
    return "https://promotion.test/images/uploads/" + name;
}

inline std::string storeLink(int game) {
    return "market://details?id=game" + std::to_string(game);
}

// Games count from 1, so a count of 3 gives the campaigns 10, 20 and 30. The campaign id is a
// number here and the game id a string; in `campaign` it is the other way round.
inline json gameList(int count) {
    // The explicit array keeps "games" an empty list, not null, when the count is 0.
    json list{{"total", count}, {"games", json::array()}};
    for (int game = 1; game <= count; ++game) {
        list["games"].push_back({{"campaign_id", 10 * game},
                                 {"id_game", std::to_string(game)},
                                 {"title", "Game " + std::to_string(game)},
                                 {"icon_url", upload("list" + std::to_string(game))},
                                 {"icon_last_update", "2020-01-02"},
                                 {"market_url", storeLink(game)},
                                 {"featured", 0}});
    }
    return list;
}

// Takes `count` games from `first` on: 1 and 4 give the games 1 to 4 with the campaign ids "10" to
// "40". The total is the count, not the last game's number.
inline json campaign(int first, int count) {
    json campaign{{"total", count}, {"games", json::array()}};
    for (int game = first; game < first + count; ++game) {
        campaign["games"].push_back({{"campaign_id", std::to_string(10 * game)},
                                     {"game_id", game},
                                     {"icon", "banner" + std::to_string(game)},
                                     {"market_url", storeLink(game)},
                                     {"name", "Game " + std::to_string(game)}});
    }
    return campaign;
}

/// Its frame is 640 by 480, in the middle of the design space, with the close button on its top right corner.
inline json interstitialSet(int game) {
    const json creative{{"ratio", 125}, {"creative_url", upload("creative" + std::to_string(game) + ".png")}};
    // `json::array` makes "creative_set" a list of one. Plain braces around a single value can be
    // taken as a copy of that value.
    const json promoted{{"campaign_id", 10 * game},
                        {"interstitial_creative_id", "c" + std::to_string(game)},
                        {"game_id", game},
                        {"market_url", storeLink(game)},
                        {"creative_set", json::array({creative})}};
    return {{"games", json::array({promoted})}, {"frame_template", json::parse(R"({
                "fill_width": 50, "fill_height": "50", "x_align": "center", "y_align": "center", "bg_alpha": 100,
                "pic_frame": "default", "pic_btn_close": "default", "btn_close_x": 100, "btn_close_y": 0})")}};
}

// The games 1 to 3 stand in both "moreapps" and "banners", and game 4 only in "banners". Game 5,
// with campaign 50, is only in the interstitials, so its store link tells a test where a click
// came from.
inline json authorisation() {
    return {{"success", true},           {"master_id", "77"}, {"moreapps", gameList(3)},
            {"banners", campaign(1, 4)}, {"image_h", "wide"}, {"interstitials", interstitialSet(5)},
            {"image_v", "high"}};
}

}  // namespace whisk::answers
