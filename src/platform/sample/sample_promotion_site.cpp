/*
 * Imitates a promotion server for the invented games: lists and campaigns in JSON, pictures drawn
 * on request, and store pages. SamplePromotionServer passes each request to answer(), which sends
 * API calls to route(), uploads to picture() and the rest to the store pages. All names come from
 * Entry, so the addresses sent out are the ones recognised when they come back. Two counters move
 * the offers on from one answer to the next; they and the artwork need no lock, since the server
 * handles one request at a time.
 */
#include "platform/sample/sample_promotion_site.h"

#include <ctime>
#include <optional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/image_coding.h"
#include "platform/sample/sample_games.h"
#include "runtime/artwork/raster.h"
#include "runtime/artwork/sheets.h"

namespace whisk {
namespace {

using nlohmann::json;

/// The client names its cached pictures after their addresses, so a port that stays the same keeps that cache
/// from growing with every run.
constexpr int usualPort = 28417;
// Twelve games make three campaigns, after which the first comes round again.
constexpr std::size_t gamesInCampaign = 4;
// Both the start of the picture addresses sent out and the prefix by which answer() recognises
// them.
constexpr std::string_view uploads = "images/uploads/";
constexpr const char* horizontalBackdrop = "backdrop-h.png";
constexpr const char* verticalBackdrop = "backdrop-v.png";

/// One of the games, under the names that the server gives it.
struct Entry {
    // Any turn is valid, as it wraps round the list: turn 0 gives number 1, turn 11 gives 12 and
    // turn 12 gives 1 again. The position in the list is one less than the number.
    explicit Entry(std::size_t turn)
        : number(turn % sampleGames.size() + 1), game(sampleGames.at(number - 1)) {}

    // Runs from 101 to 112, apart from the game numbers.
    std::size_t campaign() const { return 100 + number; }
    std::string title() const { return fmt::format("{} (sample)", game.name); }
    std::string icon() const { return fmt::format("icon-{}.png", number); }
    std::string poster() const { return fmt::format("poster-{}.jpg", number); }
    std::string storePage() const { return fmt::format("store/{}", number); }

    // Must stay declared before the game, whose initialiser reads it.
    std::size_t number;
    const SampleGame& game;
};

struct Upload {
    std::string art;
    Parameters parameters;
    double scale = 1;
};

// Finds what to draw for a file name. Nothing is parsed: the names of each game are built and
// compared, so "icon-13.png" or "icon-01.png" matches none and gives no upload.
std::optional<Upload> uploadNamed(const std::string& id) {
    if (id == horizontalBackdrop) {
        return Upload{.art = "sample_games/backdrop"};
    }
    if (id == verticalBackdrop) {
        // The same artwork as the horizontal backdrop, with its size given by parameters.
        return Upload{.art = "sample_games/backdrop", .parameters = {{"wide", "300"}, {"high", "780"}}};
    }
    for (std::size_t turn = 0; turn < sampleGames.size(); ++turn) {
        const Entry entry(turn);
        Parameters looks{{"color", std::string(entry.game.colour)},
                         {"hero", fmt::format("noto/{}", entry.game.hero)}};
        if (id == entry.icon()) {
            return Upload{.art = "sample_games/icon", .parameters = looks, .scale = 0.75};
        }
        if (id == entry.poster()) {
            // Only the poster has the two things at the sides, so they are added after the icon
            // has had its chance.
            looks["left"] = fmt::format("noto/{}", entry.game.left);
            looks["right"] = fmt::format("noto/{}", entry.game.right);
            return Upload{.art = "promotion/poster", .parameters = looks, .scale = 1.2};
        }
    }
    return std::nullopt;
}

// Lists every game in the order of the table, with its number as priority. The stamp is the same
// for all icons and for the whole run.
json gameList(const std::string& base, const std::string& stamp) {
    auto games = json::array();
    for (std::size_t turn = 0; turn < sampleGames.size(); ++turn) {
        const Entry entry(turn);
        games.push_back({{"campaign_id", entry.campaign()},
                         {"id_game", entry.number},
                         {"title", entry.title()},
                         {"icon_url", fmt::format("{}{}{}", base, uploads, entry.icon())},
                         {"icon_last_update", stamp},
                         {"market_url", base + entry.storePage()},
                         {"featured", entry.game.featured ? 1 : 0},
                         {"priority", entry.number}});
    }
    return {{"total", games.size()}, {"games", games}};
}

// Picks four games in a row: turn 0 gives numbers 1 to 4, turn 2 gives 9 to 12, and turn 3 starts
// over with 1 to 4. Icons go out as bare file names here, while gameList() sends whole addresses.
json bannerCampaign(const std::string& base, std::size_t turn) {
    auto games = json::array();
    for (std::size_t index = 0; index < gamesInCampaign; ++index) {
        const Entry entry(turn * gamesInCampaign + index);
        games.push_back({{"game_id", entry.number},
                         {"campaign_id", entry.campaign()},
                         {"icon", entry.icon()},
                         {"market_url", base + entry.storePage()},
                         {"name", entry.title()}});
    }
    return {{"total", games.size()}, {"games", games}};
}

json frameTemplate(const std::string& title) {
    // Texts are as high as the stage's only when they make up for the design space's squeeze.
    const json heading{{"type", "txt"}, {"text", title},     {"xi", 5},          {"yi", 8},
                       {"width", 945},  {"height", 100},     {"scaleY", 1.25},   {"size", 66},
                       {"bold", true},  {"align", "center"}, {"color", 0x4a1d3a}};
    return {{"fill_width", 82},
            {"fill_height", 82},
            {"x_offset", 0},
            {"y_offset", 10},
            {"x_align", "center"},
            {"y_align", "center"},
            {"bg_color", 0x4a1d3a},
            {"bg_alpha", 75},
            {"pic_frame", "default"},
            {"pic_btn_close", "default"},
            {"btn_close_x", 99},
            {"btn_close_y", 2},
            {"additional_elements", json::array({heading})}};
}

// Offers a single game, the next one at each turn, so a game returns after twelve. Turn 0 gives
// game 1 with campaign 101 and creative 201.
json interstitialSet(const std::string& base, std::size_t turn) {
    const Entry entry(turn);
    const json creative{{"ratio", 125},
                        {"creative_url", fmt::format("{}{}{}", base, uploads, entry.poster())}};
    const json game{{"campaign_id", entry.campaign()},
                    {"interstitial_creative_id", 200 + entry.number},
                    {"game_id", entry.number},
                    {"market_url", base + entry.storePage()},
                    {"creative_set", json::array({creative})}};
    // The explicit array keeps a list of one game a list in the JSON.
    return {{"games", json::array({game})}, {"frame_template", frameTemplate(entry.title())}};
}

ServerAnswer storePage(const Entry& entry) {
    // The text goes through fmt, so a literal brace, as in a style sheet, would have to be
    // doubled. The picture's address starts with "/" because the page itself lies under "store/".
    constexpr std::string_view page = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><title>{0}</title>
<body style="font-family: sans-serif; text-align: center; color: #4a1d3a; margin-top: 10vh">
<img src="/{1}{2}" alt=""><h1>{0}</h1>
<p>This game is invented. Its store page is a sample that Little Whisk serves on this computer.</p>
</body></html>
)";
    return {.contentType = "text/html; charset=utf-8",
            .body = fmt::format(page, entry.title(), uploads, entry.icon())};
}

ServerAnswer jsonAnswer(const json& value) {
    return {.contentType = "application/json", .body = value.dump()};
}

}  // namespace

SamplePromotionSite::SamplePromotionSite(std::filesystem::path assets, std::string stamp)
    : assets_(std::move(assets)), stamp_(std::move(stamp)) {}

// Defined where sheets.h is included, as deleting the sheets needs their complete type.
SamplePromotionSite::~SamplePromotionSite() = default;

ServerAnswer SamplePromotionSite::answer(const ServerRequest& request) {
    // Drops the leading "/", so that paths compare with the names that Entry builds.
    const auto path = request.path.substr(1);
    // API calls name their route in a parameter, as in "/index.php?r=campaign/view".
    if (path == "index.php" && request.parameters.contains("r")) {
        return route(request.parameters.at("r"), request.baseUrl);
    }
    if (path.starts_with(uploads)) {
        return picture(path.substr(uploads.size()));
    }
    for (std::size_t turn = 0; turn < sampleGames.size(); ++turn) {
        if (const Entry entry(turn); path == entry.storePage()) {
            return storePage(entry);
        }
    }
    return {.status = 404};
}

ServerAnswer SamplePromotionSite::route(const std::string& name, const std::string& baseUrl) {
    if (name == "getAuth/index") {
        return jsonAnswer({{"success", true},
                           {"master_id", 1},
                           {"banners", bannerCampaign(baseUrl, campaignsSent_++)},
                           {"moreapps", gameList(baseUrl, stamp_)},
                           {"interstitials", interstitialSet(baseUrl, promotionsSent_++)},
                           {"image_h", horizontalBackdrop},
                           {"image_v", verticalBackdrop}});
    }
    if (name == "campaign/viewMoreapps") {
        return jsonAnswer(gameList(baseUrl, stamp_));
    }
    if (name == "campaign/view") {
        return jsonAnswer(bannerCampaign(baseUrl, campaignsSent_++));
    }
    // Has to come before the general "sendData/" case below, which would acknowledge the
    // impression without sending the next interstitial.
    if (name == "sendData/interstitialImpression") {
        return jsonAnswer({{"result", "ok"}, {"interstitials", interstitialSet(baseUrl, promotionsSent_++)}});
    }
    return name.starts_with("sendData/") ? jsonAnswer({{"result", "ok"}}) : ServerAnswer{.status = 404};
}

ServerAnswer SamplePromotionSite::picture(const std::string& id) {
    const auto upload = uploadNamed(id);
    if (!upload) {
        return {.status = 404};
    }
    // Made at the first picture and kept for later ones, so a run that asks for no pictures never
    // opens the artwork.
    if (!sheets_) {
        sheets_ = std::make_unique<Sheets>(assets_);
    }
    // The box must come from the same parameters as the drawing, since they can change its size.
    const Rect box = sheets_->boxOf(upload->art, upload->parameters);
    const Image image =
        rasterise(sheets_->compose(upload->art, upload->parameters), box, {upload->scale, upload->scale})
            .image;
    // The extension that Entry chose decides the format: posters are JPEG, icons and backdrops
    // PNG.
    if (id.ends_with(".jpg")) {
        return {.contentType = "image/jpeg", .body = encodeJpeg(image)};
    }
    return {.contentType = "image/png", .body = encodePng(image)};
}

// The starting time in seconds becomes the stamp, so icons count as updated with a new run. The
// site has to be ready before the server, whose thread calls it. If the usual port is taken,
// another one is used.
SamplePromotionServer::SamplePromotionServer(const std::filesystem::path& assets)
    : site_(assets, std::to_string(std::time(nullptr))),
      server_([this](const ServerRequest& request) { return site_.answer(request); }, usualPort) {}

}  // namespace whisk
