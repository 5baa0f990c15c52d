// The games of the more-games list with their icons: merged from the server's lists, kept in the cache, and
// the icons fetched a few ticks apart.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "nimbrel/answers/game_list.h"
#include "nimbrel/cache_folder.h"
#include "runtime/scope.h"

namespace whisk {

struct ListedGame {
    GameInfo info;
    SharedImage icon;
    Handle iconLoad;  ///< its download under way
};

class GameCatalogue {
public:
    /// A download is tried again after this many ticks for each attempt so far.
    static constexpr int ICON_LOADER_DELAY = 30;

    /// Starts with what the cache holds. `changed` runs whenever the list would look different afterwards.
    GameCatalogue(const ClientContext& context, const std::string& gameKey, Callback changed);

    /// Games that the server no longer sends stay until the next start.
    void merge(const GameList& list);

    int size() const { return static_cast<int>(order_.size()); }
    /// In the order of the rows; none past the end.
    const ListedGame* at(int index) const;

private:
    void loadFromCache();
    /// True when the data changed.
    bool take(const GameInfo& info);
    void appendToOrder(EntryKey key);
    void readCachedIcon(ListedGame& game);
    void queueIcon(ListedGame& game);
    void tick();
    void iconArrived(EntryKey key, const SharedImage& icon);

    ClientContext context_;
    CacheFolder cache_;
    std::string listFile_;
    Callback changed_;
    std::map<EntryKey, ListedGame> games_;
    std::vector<EntryKey> order_;
    std::vector<EntryKey> iconQueue_;
    Scope scope_;
    Handle ticking_;  ///< only while icons are queued, so that a still screen can sleep
};

}  // namespace whisk
