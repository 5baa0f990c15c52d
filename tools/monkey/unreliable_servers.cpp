/*
 * Answers a device's HTTP requests from a second, hidden fake device that holds the sample consent
 * and promotion. The state of the line is read anew for each request, so it can change during a
 * run. Only the spoiling line alters answers, and it leaves about half of the good ones alone.
 */
#include "unreliable_servers.h"

#include <nlohmann/json.hpp>

#include "support/consent_player.h"
#include "support/sample_promotion.h"

namespace whisk {
namespace {

/// A slow line answers after about this many frames.
constexpr int slowFrames = 200;

/// Swaps one of the values for something that no reader expects.
std::string withOddValue(const nlohmann::json& answer, Dice& dice) {
    static const auto oddValues =
        nlohmann::json::parse(R"([null, true, "", "?", -1, 0, 1e9, "1e300", [], {}])");
    // Flattening gives one entry for each leaf, however deep, so a single roll can reach any of
    // them.
    nlohmann::json values = answer.flatten();
    // A marker string goes in first, because unflatten accepts only primitive values and the odd
    // ones include [] and {}. The marker is then replaced in the finished text.
    std::next(values.begin(), dice.between(0, static_cast<int>(values.size()) - 1)).value() = "(odd)";
    std::string text = values.unflatten().dump();
    constexpr std::string_view mark = R"~("(odd)")~";
    return text.replace(text.find(mark), mark.size(), dice.pick(oddValues).dump());
}

}  // namespace

UnreliableServers::UnreliableServers(Dice& dice) : dice_(dice) {
    serveSampleConsent(origin_);
    serveSamplePromotion(origin_);
}

void UnreliableServers::serve(FakeDevice& fake) {
    fake.http.respond("", [this, &fake](const HttpRequest& request) {
        return fake.reachability.reachable ? answer(request) : HttpResponse{.error = "no connection"};
    });
}

std::optional<HttpResponse> UnreliableServers::answer(const HttpRequest& request) {
    // No value leaves the request unanswered. On a slow line each asking has a chance of 1 in 200.
    if (line == Line::silent || (line == Line::slow && !dice_.oneIn(slowFrames))) {
        return std::nullopt;
    }
    const HttpResponse response = origin_.http.responseTo(request).value();
    return line == Line::spoiling && response.ok() && dice_.oneIn(2) ? spoil(response) : response;
}

HttpResponse UnreliableServers::spoil(HttpResponse response) {
    std::string& body = response.body;
    // Told not to throw, the parser returns a discarded value for a body that is not JSON. That is
    // not structured, so such a body goes on to the cruder damage below.
    if (const auto json = nlohmann::json::parse(body, nullptr, false);
        json.is_structured() && dice_.oneIn(2)) {
        return {.body = withOddValue(json, dice_)};
    }
    enum class Damage { refused, empty, foreign, cutShort, noise };
    switch (dice_.pick({Damage::refused, Damage::empty, Damage::foreign, Damage::cutShort, Damage::noise})) {
        case Damage::refused:
            return {.error = "status 503"};
        case Damage::empty:
            body.clear();
            break;
        case Damage::foreign:
            body = "<html><body>Welcome to the hotel's network: {please} log in</body></html>";
            break;
        case Damage::cutShort:
            body.resize(dice_.between(0, static_cast<int>(body.size())));
            break;
        case Damage::noise:
            for (char& byte : body) {
                byte = static_cast<char>(dice_.between(0, 255));
            }
            break;
    }
    return response;
}

}  // namespace whisk
