/*
 * Turns the content rating and the consent answers into a network configuration and one ad
 * request. Each buildAdRequest reads the gate afresh and configures the network before it returns
 * the request, so the settings are in place when the slot loads. The configuration lives on
 * between calls while the request starts new, so a non-personalised flag lasts for one request
 * only.
 */
#include "ads/ad_requests.h"

#include <algorithm>

#include "ads/ad_log.h"
#include "privacy/boot_up.h"

namespace whisk {
namespace {

struct NamedRating {
    std::string_view name;
    ContentRating rating;
};

constexpr NamedRating ratings[] = {
    {.name = "G", .rating = ContentRating::G},
    {.name = "PG", .rating = ContentRating::PG},
    {.name = "T", .rating = ContentRating::T},
    {.name = "MA", .rating = ContentRating::MA},
};

ContentRating ratingNamed(std::string_view name) {
    const auto* row = std::ranges::find(ratings, name, &NamedRating::name);
    // The match is exact: "pg" is not "PG" and gives unspecified.
    return row == std::end(ratings) ? ContentRating::unspecified : row->rating;
}

std::string_view nameOf(ContentRating rating) {
    const auto* row = std::ranges::find(ratings, rating, &NamedRating::rating);
    return row == std::end(ratings) ? "unspecified" : row->name;
}

}  // namespace

AdRequests::AdRequests(const BootUp& gate, std::vector<std::string> testDevices)
    : gate_(gate),
      configuration_{.maxContentRating = ContentRating::T, .testDevices = std::move(testDevices)} {}

AdRequest AdRequests::buildAdRequest(AdNetwork& network) {
    takeContentRating();
    const AdRequest request = applyConsent();
    network.configure(configuration_);
    return request;
}

void AdRequests::takeContentRating() {
    // An empty name keeps the rating of the request before, which is T until the gate has named
    // one.
    if (const std::string name = gate_.getContentRating(); !name.empty()) {
        configuration_.maxContentRating = ratingNamed(name);
    }
    adLog("Content Rating : {}", nameOf(configuration_.maxContentRating));
}

AdRequest AdRequests::applyConsent() {
    AdRequest request;
    // The first match wins: if isCoppaEU and isCoppa both hold, this call sets only
    // underAgeOfConsent.
    if (gate_.isCoppaEU()) {
        configuration_.underAgeOfConsent = true;
        adLog("tag for under age for consent ads served");
    } else if (gate_.isCoppa()) {
        configuration_.childDirected = true;
        adLog("child directed ads served for USA");
    } else if (gate_.isCoppaWR()) {
        request.nonPersonalised = true;
        adLog("NPA served for world");
    } else if (!gate_.isIBA() && (!gate_.isFundingChoice() || gate_.isSkipFundingChoice())) {
        request.nonPersonalised = true;
        adLog("NPA Old Consent Setup");
    } else {
        adLog("normal ads served");
    }
    return request;
}

}  // namespace whisk
