/*
 * Turns the server's lists of other games into plain records, reading members through LooseJson so
 * that a missing or mistyped one becomes 0 or an empty text. Both kinds of list go through the
 * same cut to `total`, and both lead to an EntryKey, whose text form parses back to the same key.
 * A GameInfo also writes itself as JSON under the names that its reader looks up.
 */
#include "nimbrel/answers/game_list.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "nimbrel/answers/loose_json.h"

namespace whisk {
namespace {

// The whole text must be one number in range: "", "+5", "12a" and "3000000000" give none, while
// "-3" passes.
std::optional<std::int32_t> exactInteger(std::string_view text) {
    const char* const end = text.data() + text.size();
    std::int32_t value = 0;
    const auto read = std::from_chars(text.data(), end, value);
    return read.ec == std::errc() && read.ptr == end ? std::optional(value) : std::nullopt;
}

int digitAt(std::string_view text, std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9' ? text[at] - '0' : 0;
}

/// Far more than any row shows; shaping a text without end would stall the game.
std::string titleOf(const LooseJson& value) {
    constexpr std::size_t maxBytes = 500;
    return value.text().substr(0, maxBytes);
}

std::vector<LooseJson> countedGames(const LooseJson& list) {
    auto games = list["games"].items();
    // A missing or negative `total` leaves no games, and one beyond the list is held to its
    // length, so the resize can only shrink: 5 with 3 entries keeps 3.
    games.resize(std::size_t(std::clamp(list["total"].integer(), 0, int(games.size()))));
    return games;
}

}  // namespace

std::optional<EntryKey> EntryKey::parse(std::string_view text) {
    const auto cut = text.find('_');
    if (cut == std::string_view::npos) {
        return std::nullopt;
    }
    const auto campaign = exactInteger(text.substr(0, cut));
    // A second "_" lands in this half and fails it, so "1_2_3" is no key.
    const auto game = exactInteger(text.substr(cut + 1));
    if (!campaign || !game) {
        return std::nullopt;
    }
    return EntryKey{.campaignId = *campaign, .gameId = *game};
}

std::string EntryKey::text() const {
    return fmt::format("{}_{}", campaignId, gameId);
}

GameInfo GameInfo::read(const LooseJson& entry) {
    return {.key = {.campaignId = entry["campaign_id"].integer(), .gameId = entry["id_game"].integer()},
            .title = titleOf(entry["title"]),
            .iconUrl = entry["icon_url"].text(),
            .iconLastUpdate = entry["icon_last_update"].text(),
            .marketUrl = entry["market_url"].text(),
            .featured = entry["featured"].integer(),
            .priority = entry["priority"].integer(),
            .iconLoaded = entry["icon_loaded"].number() == 1.0};
}

std::string GameInfo::toJson() const {
    const nlohmann::json record{{"campaign_id", key.campaignId},
                                {"id_game", key.gameId},
                                {"title", title},
                                {"icon_url", iconUrl},
                                {"icon_last_update", iconLastUpdate},
                                {"market_url", marketUrl},
                                {"featured", featured},
                                {"priority", priority},
                                {"icon_loaded", iconLoaded},
                                {"icon_load_try", iconLoadTry},
                                {"icon_load_timer", iconLoadTimer},
                                {"icon_bmp", nullptr}};
    // A title cut at a byte count may end inside a UTF-8 character, on which the default handler
    // would throw.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool isNewerStamp(std::string_view stamp, std::string_view old) {
    // The first differing digit decides, so "1.20" is newer than "1.13" at its third character.
    // Places past the end of `old` count as 0, and equal stamps are not newer.
    for (std::size_t at = 0; at < stamp.size(); ++at) {
        if (digitAt(stamp, at) != digitAt(old, at)) {
            return digitAt(stamp, at) > digitAt(old, at);
        }
    }
    return false;
}

GameList GameList::read(const LooseJson& list) {
    GameList read;
    for (const auto& entry : countedGames(list)) {
        read.games.push_back(GameInfo::read(entry));
    }
    for (const auto& entry : list["games"].items()) {
        read.pairs += read.pairs.empty() ? "" : ",";
        // Even an entry without ids adds "_", so the text is empty only before the first entry and
        // the comma test above holds.
        read.pairs += entry["campaign_id"].text() + "_" + entry["id_game"].text();
    }
    return read;
}

EntryKey BannerGame::key() const {
    return {.campaignId = integerOf(campaignId), .gameId = integerOf(gameId)};
}

std::vector<BannerGame> readBannerCampaign(const LooseJson& campaign) {
    std::vector<BannerGame> games;
    for (const auto& entry : countedGames(campaign)) {
        games.push_back({.gameId = entry["game_id"].text(),
                         .campaignId = entry["campaign_id"].text(),
                         .icon = entry["icon"].text(),
                         .marketUrl = entry["market_url"].text(),
                         .name = titleOf(entry["name"])});
    }
    return games;
}

}  // namespace whisk
