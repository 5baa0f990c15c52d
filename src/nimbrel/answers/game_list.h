// The lists of other games that the server sends: the more-games list and the banner's campaigns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace whisk {

class LooseJson;

/// Names a game of the more-games list, in memory and in the cache.
struct EntryKey {
    std::int32_t campaignId = 0;
    std::int32_t gameId = 0;

    /// Takes nothing but two integers around a "_", since a key becomes a path.
    static std::optional<EntryKey> parse(std::string_view text);
    /// Such as "12_345".
    std::string text() const;

    friend auto operator<=>(const EntryKey&, const EntryKey&) = default;
};

/// One game of the more-games list, as the server sends it and as the cache keeps it.
struct GameInfo {
    EntryKey key;
    std::string title;
    std::string iconUrl;
    std::string iconLastUpdate;  ///< a version stamp, compared by `isNewerStamp`
    std::string marketUrl;
    std::int32_t featured = 0;
    std::int32_t priority = 0;  ///< only carried
    bool iconLoaded = false;    ///< the icon is in hand, or being read from the cache
    int iconLoadTry = 0;        ///< downloads started
    int iconLoadTimer = 0;      ///< ticks until the next one

    static GameInfo read(const LooseJson& entry);
    std::string toJson() const;
};

/// Compares digit by digit from the left; whatever is no digit counts as 0.
bool isNewerStamp(std::string_view stamp, std::string_view old);

struct GameList {
    std::vector<GameInfo> games;  ///< the first `total`
    std::string pairs;            ///< of all entries, as the impression report names them

    static GameList read(const LooseJson& list);
};

struct BannerGame {
    std::string gameId;
    std::string campaignId;
    std::string icon;  ///< the picture's identifier on the server
    std::string marketUrl;
    std::string name;

    EntryKey key() const;
};

/// The first `total` games of a campaign.
std::vector<BannerGame> readBannerCampaign(const LooseJson& campaign);

}  // namespace whisk
