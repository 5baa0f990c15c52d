// What the client says to the cross-promotion server: each route, with its keys in the order that the server
// expects, and only the values that consent allows at that moment.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "nimbrel/answers/game_list.h"
#include "nimbrel/client_context.h"
#include "nimbrel/utils/path.h"
#include "runtime/scope.h"

namespace whisk {

struct HttpResponse;
struct PromotedGame;
class StorageInstalledGames;

class Protocol {
public:
    /// Gets the text of an answer. A transport error is only logged.
    using Answered = std::function<void(const std::string&)>;

    Protocol(const ClientContext& context, std::string key, std::string age,
             const StorageInstalledGames& registry);

    const Path& path() const { return path_; }
    int masterId() const { return masterId_; }
    void setMasterId(int masterId) { masterId_ = masterId; }

    void getAuth(bool install, Answered answered);
    void getMoreApps(Answered answered);
    void getCampaign(Answered answered);

    void moreAppSendClick(EntryKey game);
    void moreAppSendImpressions(const std::string& pairs);
    void interstitialClick(const PromotedGame& game);
    void interstitialSendImpressions(const PromotedGame& game, Answered answered);
    void impressionBannerV1(const std::vector<BannerGame>& campaign);
    void impressionBannerV2(EntryKey game);
    /// `masterId` is the one that was in force when the icon was made.
    void bannerClick(const BannerGame& game, int masterId);

    /// A line of the client's debug log, with the game key and the device's identifier masked wherever they
    /// stand.
    void debugLog(const std::string& line) const;
    void log(const std::string& line) const { debugLog("[NimBrel] " + line); }

private:
    struct Value {
        std::string key;
        std::optional<std::string> text;  ///< none leaves the key out
    };
    using Values = std::vector<Value>;

    Value installedGames() const;
    Value master() const;
    Value device() const { return {"device_id", context_.consent.getGUID()}; }
    Values promotionValues(const PromotedGame& game) const;
    void get(std::string_view logPrefix, std::string_view route, const Values& values,
             Answered answered = {});
    void finish(const HttpResponse& response, const Answered& answered) const;
    std::string withoutSecrets(std::string line) const;

    ClientContext context_;
    Path path_;
    std::string key_;
    std::string age_;
    const StorageInstalledGames& registry_;
    int masterId_ = 0;
    Scope scope_;
};

}  // namespace whisk
