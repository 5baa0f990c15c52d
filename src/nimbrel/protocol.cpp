/*
 * Turns each message to the server into a request. The public methods only list keys with their
 * values; get() leaves out values without text, escapes the others, logs a masked copy and sends
 * the address. finish() then gives the body of a good answer to the caller's function, or logs the
 * error. A banner click goes the same way except that it is posted as a form. Consent is asked
 * anew for each request, so a change takes effect with the next one.
 */
#include "nimbrel/protocol.h"

#include "nimbrel/answers/promotion.h"
#include "nimbrel/storage_installed_games.h"
#include "nimbrel/utils/comma_list.h"
#include "platform/device.h"
#include "platform/http.h"
#include "runtime/log.h"
#include "services/masked.h"

namespace whisk {
namespace {

/// Of an answer that is quoted in the log.
constexpr std::size_t longestLogLine = 4000;

void maskEverywhere(std::string& line, const std::string& secret) {
    // An empty secret would be found at every position without moving `from` on, and the loop
    // would not end.
    if (secret.empty()) {
        return;
    }
    std::string safe;
    std::size_t from = 0;
    // The search goes through the old line and starts again behind each find, so the mask's own
    // text is not searched. With the secret "ab", the line "k=ab&z=ab" is put together from "k=",
    // a mask, "&z=" and a mask.
    for (auto at = line.find(secret); at != std::string::npos; at = line.find(secret, from)) {
        safe.append(line, from, at - from).append(masked(secret));
        from = at + secret.size();
    }
    line = safe.append(line, from);
}

}  // namespace

// The registry is kept by reference and must outlive this object. Key and age stay as given here,
// while the master id is 0 until setMasterId().
Protocol::Protocol(const ClientContext& context, std::string key, std::string age,
                   const StorageInstalledGames& registry)
    : context_(context),
      path_{context.device.settings.promotionUrl},
      key_(std::move(key)),
      age_(std::move(age)),
      registry_(registry),
      scope_(context.stage) {}

void Protocol::getAuth(bool install, Answered answered) {
    get("[Request : getAuth()]:", "getAuth/index",
        {{"key", key_},
         {"install", install ? "true" : "false"},
         {"udid", context_.consent.getGUID()},
         {"instantiate", "true"},
         installedGames(),
         {"age", age_}},
        std::move(answered));
}

void Protocol::getMoreApps(Answered answered) {
    get("[getMoreApps]:", "campaign/viewMoreapps", {{"key", key_}, installedGames(), {"age", age_}},
        std::move(answered));
}

void Protocol::getCampaign(Answered answered) {
    get("[Request : getCampaign()()]:", "campaign/view", {{"key", key_}, installedGames(), {"age", age_}},
        std::move(answered));
}

// No function is given for the answer, so a failure is logged and a good answer is dropped. The
// other reports without one behave alike.
void Protocol::moreAppSendClick(EntryKey game) {
    get("[Request : moreAppSendClick()()]:", "sendData/moreappsClick",
        {{"id_campaign", std::to_string(game.campaignId)},
         {"game_id", std::to_string(game.gameId)},
         master(),
         device()});
}

void Protocol::moreAppSendImpressions(const std::string& pairs) {
    get("[Request : moreAppSendImpressions()()]:", "sendData/moreappsImpression",
        {{"id_campaigns", pairs}, master(), device()});
}

void Protocol::interstitialClick(const PromotedGame& game) {
    get("[Request : interstitialClick()()]:", "sendData/interstitialClick", promotionValues(game));
}

void Protocol::interstitialSendImpressions(const PromotedGame& game, Answered answered) {
    auto values = promotionValues(game);
    // These two come behind the values shared with the click, which keeps the order of the keys on
    // this route.
    values.push_back({"age", age_});
    values.push_back(installedGames());
    get("[Request : interstitialSendImpressions()()]:", "sendData/interstitialImpression", values,
        std::move(answered));
}

// One request reports the whole row of games, as a comma list of their keys' texts.
void Protocol::impressionBannerV1(const std::vector<BannerGame>& campaign) {
    std::vector<std::string> pairs;
    pairs.reserve(campaign.size());
    for (const auto& game : campaign) {
        pairs.push_back(game.key().text());
    }
    get("[Request : impressionBannerV1()()]:", "sendData/impression",
        {{"id_campaigns", joinCommaList(pairs)}, master(), device()},
        [this](const std::string& answer) { log("Impression: " + answer); });
}

void Protocol::impressionBannerV2(EntryKey game) {
    get("[Request : impressionBannerV2()()]:", "sendData/impression",
        {{"id_campaign", std::to_string(game.campaignId)},
         master(),
         device(),
         {"game_id", std::to_string(game.gameId)}});
}

void Protocol::bannerClick(const BannerGame& game, int masterId) {
    const Values values{{"id_game", game.gameId},
                        device(),
                        {"creative_id", std::to_string(game.key().campaignId)},
                        {"master_id", std::to_string(masterId)}};
    FormFields form;
    std::string shown;
    for (const auto& [key, text] : values) {
        if (text) {
            // The form takes the plain text; only the copy for the log is escaped by hand.
            form.emplace_back(key, *text);
            shown += (shown.empty() ? "" : "&") + key + "=" + escapeForQuery(*text);
        }
    }
    // The address ends in "&", which is why the first pair in `shown` has none before it.
    const auto address = path_.url() + "sendData/click&";
    log::debug("[Nimbrel] [click_fnc() : ]{}{}", address, withoutSecrets(shown));
    scope_.own(context_.device.http.post(address, form,
                                         [this](const HttpResponse& response) { finish(response, {}); }));
}

void Protocol::debugLog(const std::string& line) const {
    // Masked before it is cut: a cut through the middle of a secret would leave a piece that no
    // longer matches.
    log::debug("[NIMBREL] {}", withoutSecrets(line).substr(0, longestLogLine));
}

// Without the right the key is still sent, with the word "null" as its text. That differs from a
// Value without text, whose key is left out.
Protocol::Value Protocol::installedGames() const {
    const bool allowed = context_.consent.has(Right::selectPersonalisedAds);
    return {"installed_games", allowed ? registry_.istalledGames() : "null"};
}

Protocol::Value Protocol::master() const {
    return {"master_id", std::to_string(masterId_)};
}

Protocol::Values Protocol::promotionValues(const PromotedGame& game) const {
    return {{"id_campaign", game.campaignId}, master(),      {"interstitial_creative_id", game.creativeId},
            {"game_id", game.gameId},         {"key", key_}, device()};
}

void Protocol::get(std::string_view logPrefix, std::string_view route, const Values& values,
                   Answered answered) {
    auto address = path_.url().append(route);
    auto shown = std::string(logPrefix) + address;
    for (const auto& [key, text] : values) {
        if (text) {
            const auto escaped = escapeForQuery(*text);
            // Every pair starts with "&", the first too: the key "abc" gives
            // "campaign/view&key=abc" and so on.
            address += fmt::format("&{}={}", key, escaped);
            // This value holds the keys of other games, which withoutSecrets() does not know, so
            // the logged copy is masked here. The word "null" stays readable.
            const bool listsGameKeys = key == "installed_games" && text != "null";
            shown += "&" + key + "=" + (listsGameKeys ? maskedList(escaped) : escaped);
        }
    }
    debugLog(shown);
    // scope_ owns the request because its callback uses this object.
    scope_.own(context_.device.http.get(address,
                                        [this, answered = std::move(answered)](const HttpResponse& response) {
                                            finish(response, answered);
                                        }));
}

// After a transport error the caller hears nothing, so whoever waits for an answer needs a time
// limit of its own, as RunningClient has. The body is passed on unread; a refusal by the server is
// for the caller to notice.
void Protocol::finish(const HttpResponse& response, const Answered& answered) const {
    if (!response.ok()) {
        log(response.error);
    } else if (answered) {
        answered(response.body);
    }
}

std::string Protocol::withoutSecrets(std::string line) const {
    // Each secret is looked for plain and escaped, since the lines quote request addresses as well
    // as ordinary text. A missing tracking id becomes an empty text, which maskEverywhere() skips.
    for (const auto& secret : {key_, context_.consent.trackingId().value_or("")}) {
        maskEverywhere(line, secret);
        maskEverywhere(line, escapeForQuery(secret));
    }
    return line;
}

}  // namespace whisk
