#include "nimbrel/more_games/game_catalogue.h"

#include <algorithm>

#include <fmt/core.h>

#include "nimbrel/answers/loose_json.h"
#include "nimbrel/utils/comma_list.h"
#include "platform/device.h"

namespace whisk {
namespace {

std::string recordFile(EntryKey key) {
    return fmt::format("{}/{}/info.jsn", key.campaignId, key.gameId);
}

std::string iconFile(EntryKey key) {
    return fmt::format("{}/{}/ico.ibm", key.campaignId, key.gameId);
}

bool holds(const std::vector<EntryKey>& keys, EntryKey key) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

GameCatalogue::GameCatalogue(const ClientContext& context, const std::string& gameKey, Callback changed)
    : context_(context),
      cache_(context, clientFolder("moreApps")),
      listFile_("list_" + gameKey + ".jsn"),
      changed_(std::move(changed)),
      scope_(context.stage) {
    loadFromCache();
}

void GameCatalogue::merge(const GameList& list) {
    bool dataChanged = false;
    std::vector<EntryKey> sent;
    std::vector<std::string> sentTexts;
    for (const auto& info : list.games) {
        dataChanged = take(info) || dataChanged;
        appendToOrder(info.key);
        sent.push_back(info.key);
        sentTexts.push_back(info.key.text());
    }
    if (dataChanged || !std::ranges::all_of(order_, [&](EntryKey key) { return holds(sent, key); })) {
        cache_.saveString(joinCommaList(sentTexts), listFile_);
    }
    changed_();
}

const ListedGame* GameCatalogue::at(int index) const {
    return index >= 0 && index < size() ? &games_.at(order_[std::size_t(index)]) : nullptr;
}

void GameCatalogue::loadFromCache() {
    for (const auto& text : splitCommaList(cache_.loadString(listFile_))) {
        const auto key = EntryKey::parse(text);
        if (!key || games_.contains(*key)) {
            continue;
        }
        const auto record = LooseJson::parse(cache_.loadString(recordFile(*key)));
        if (!record.isObject()) {
            continue;
        }
        auto& game = games_[*key];
        game.info = GameInfo::read(record);
        game.info.key = *key;
        order_.push_back(*key);
        if (game.info.iconLoaded) {
            readCachedIcon(game);
        } else {
            queueIcon(game);
        }
    }
}

bool GameCatalogue::take(const GameInfo& info) {
    const auto [entry, isNew] = games_.try_emplace(info.key, ListedGame{.info = info});
    auto& game = entry->second;
    if (isNew) {
        readCachedIcon(game);
        return true;
    }
    if (isNewerStamp(info.iconLastUpdate, game.info.iconLastUpdate) || info.featured != game.info.featured) {
        // The old icon must not land in the new record's files.
        game.iconLoad.cancel();
        std::erase(iconQueue_, info.key);
        game = {.info = info};
        queueIcon(game);
        return true;
    }
    if (!game.info.iconLoaded && !holds(iconQueue_, info.key)) {
        game.info.iconUrl = info.iconUrl;
        queueIcon(game);
    }
    return false;
}

void GameCatalogue::appendToOrder(EntryKey key) {
    if (!holds(order_, key)) {
        order_.push_back(key);
    }
}

void GameCatalogue::readCachedIcon(ListedGame& game) {
    const auto decoded = [this, key = game.info.key](const LoadedPicture& icon) {
        auto& waiting = games_.at(key);
        if (!waiting.info.iconLoaded) {
            return;  // replaced meanwhile by a record with a newer icon
        }
        waiting.icon = icon.image;
        if (icon.image) {
            changed_();
        } else {
            queueIcon(waiting);
        }
    };
    game.info.iconLoaded = true;
    if (!cache_.loadBmd(iconFile(game.info.key), scope_, decoded)) {
        queueIcon(game);
    }
}

void GameCatalogue::queueIcon(ListedGame& game) {
    game.info.iconLoaded = false;
    if (isPictureAddress(game.info.iconUrl) && !holds(iconQueue_, game.info.key)) {
        iconQueue_.push_back(game.info.key);
        game.info.iconLoadTimer = (1 + static_cast<int>(iconQueue_.size())) * ICON_LOADER_DELAY / 2;
        if (!ticking_.active()) {
            ticking_ = scope_.onTick([this] { tick(); });
        }
    }
}

void GameCatalogue::tick() {
    if (iconQueue_.empty()) {
        ticking_.cancel();
    }
    for (const EntryKey key : iconQueue_) {
        auto& game = games_.at(key);
        if (--game.info.iconLoadTimer > 0) {
            continue;
        }
        game.info.iconLoadTimer = ++game.info.iconLoadTry * ICON_LOADER_DELAY;
        game.iconLoad.cancel();
        const auto finished = [this, key](const LoadedPicture& got) {
            if (got.error.empty()) {
                iconArrived(key, got.image);
            }
        };
        game.iconLoad = scope_.own(fetchPicture(context_.device.http, game.info.iconUrl, finished));
    }
}

void GameCatalogue::iconArrived(EntryKey key, const SharedImage& icon) {
    std::erase(iconQueue_, key);
    if (!icon) {
        return;  // the row keeps its placeholder until a later list names the icon again
    }
    auto& game = games_.at(key);
    game.info.iconLoaded = true;
    game.icon = icon;
    cache_.saveString(game.info.toJson(), recordFile(key));
    changed_();
    cache_.saveBmd(*icon, iconFile(key), PictureFormat::png);
}

}  // namespace whisk
