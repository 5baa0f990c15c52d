/*
 * Sends each request of the protocol over real HTTP to a server in the same process and compares
 * what arrives with the exact text expected. Consent, files and stores come from the rig, while
 * the device here replaces only its network access. A test makes one request, then calls received,
 * or query for the address alone, before making the next, because only the latest request is kept.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include "nimbrel/answers/promotion.h"
#include "nimbrel/protocol.h"
#include "nimbrel/storage_installed_games.h"
#include "platform/desktop/curl_http.h"
#include "platform/sample/loopback_server.h"
#include "support/promotion_rig.h"

namespace whisk {
namespace {

/// The protocol over real HTTP, to a server that writes down what it gets.
class ProtocolOnTheWire : public testing::Test {
protected:
    ProtocolOnTheWire() { device.settings.promotionUrl = server.url(); }

    ClientContext context() { return {rig.stage(), device, rig.consent, rig.client().DISPACHER}; }

    /// Of the one request under way.
    ServerRequest received() {
        // The transfer advances only while it is polled, so waiting without poll would not end.
        while (http.busy()) {
            http.poll();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const std::lock_guard lock(mutex);
        // Empties the record, so that an old request cannot pass for the next one.
        return std::exchange(last, {});
    }
    // Cuts off the 13 characters before the route. A target shorter than that makes substr throw,
    // which fails the test.
    std::string query() { return received().target.substr(std::string_view("/index.php?r=").size()); }

    PromotionRig rig;
    CurlHttp http;
    Device device{.files = rig.fake().files,
                  .stores = rig.fake().stores,
                  .http = http,
                  .system = rig.fake().system,
                  .audio = rig.fake().audio};
    std::mutex mutex;
    ServerRequest last;
    // Declared last, so it is destroyed first: its handler uses the mutex and the record above.
    // The handler takes the lock because it may run on a thread other than the test's.
    LoopbackServer server{[this](const ServerRequest& request) {
        const std::lock_guard lock(mutex);
        last = request;
        return ServerAnswer{};
    }};
};

TEST_F(ProtocolOnTheWire, EveryRouteHasItsKeysInOrderUnderEveryCombinationOfRights) {
    const StorageInstalledGames registry(context(), "KEY");
    const PromotedGame promoted{.campaignId = "10", .creativeId = "c1", .gameId = "1"};
    const BannerGame banner{.gameId = "2", .campaignId = "20.9"};

    // Each bit stands for the right of that number, so 5 grants rights 0 and 2, and 16 passes
    // cover all combinations. The registry outlives the passes, yet its games change to null and
    // back, so the right is asked anew.
    for (int bits = 0; bits < 16; ++bits) {
        SCOPED_TRACE(bits);
        rig.consent.rights.clear();
        for (int right = 0; right < 4; ++right) {
            if ((bits >> right & 1) != 0) {
                rig.consent.rights.insert(static_cast<Right>(right));
            }
        }
        const bool measured = rig.consent.has(Right::measureAdPerformance);
        const std::string udid = measured ? "&udid=tracked-device-4321" : "";
        const std::string id = measured ? "&device_id=tracked-device-4321" : "";
        const std::string games =
            rig.consent.has(Right::selectPersonalisedAds) ? "&installed_games=KEY" : "&installed_games=null";
        // New in each pass, so that the master id is 0 again until it is set to 7 below.
        Protocol protocol(context(), "KEY", "PG", registry);

        protocol.getAuth(false, {});
        EXPECT_EQ(query(),
                  "getAuth/index&key=KEY&install=false" + udid + "&instantiate=true" + games + "&age=PG");
        protocol.getMoreApps({});
        EXPECT_EQ(query(), "campaign/viewMoreapps&key=KEY" + games + "&age=PG");
        protocol.getCampaign({});
        EXPECT_EQ(query(), "campaign/view&key=KEY" + games + "&age=PG");
        protocol.moreAppSendClick({10, 1});
        EXPECT_EQ(query(), "sendData/moreappsClick&id_campaign=10&game_id=1&master_id=0" + id);

        protocol.setMasterId(7);
        protocol.moreAppSendImpressions("10_1,20_2");
        EXPECT_EQ(query(), "sendData/moreappsImpression&id_campaigns=10_1,20_2&master_id=7" + id);
        const auto promotion =
            "&id_campaign=10&master_id=7&interstitial_creative_id=c1&game_id=1&key=KEY" + id;
        protocol.interstitialClick(promoted);
        EXPECT_EQ(query(), "sendData/interstitialClick" + promotion);
        protocol.interstitialSendImpressions(promoted, {});
        EXPECT_EQ(query(), "sendData/interstitialImpression" + promotion + "&age=PG" + games);
        // Campaign 20.9 is cut to 20, and ids that are missing or no number become 0, which gives
        // 20_2,0_0.
        protocol.impressionBannerV1({banner, {.gameId = "x"}});
        EXPECT_EQ(query(), "sendData/impression&id_campaigns=20_2,0_0&master_id=7" + id);
        protocol.impressionBannerV2(banner.key());
        EXPECT_EQ(query(), "sendData/impression&id_campaign=20&master_id=7" + id + "&game_id=2");

        // The click reports the master id passed with it, 6, and not the 7 set before.
        protocol.bannerClick(banner, 6);
        std::map<std::string, std::string> form{
            {"r", "sendData/click"}, {"id_game", "2"}, {"creative_id", "20"}, {"master_id", "6"}};
        if (measured) {
            form["device_id"] = "tracked-device-4321";
        }
        const auto click = received();
        EXPECT_EQ(click.method + click.target, "POST/index.php?r=sendData/click&");
        EXPECT_EQ(click.parameters, form);
    }
}

TEST_F(ProtocolOnTheWire, AnothersTextCannotChangeARequest) {
    // Holds a whole parameter of its own and characters with a meaning in addresses. Unless they
    // are escaped, key would be given twice or the value would end early.
    const std::string hostile = "1&key=theirs #%+\n\xc3\xa9";
    const StorageInstalledGames registry(context(), hostile);
    Protocol protocol(context(), "KEY", hostile, registry);

    protocol.interstitialSendImpressions({.campaignId = hostile}, {});

    auto values = received().parameters;
    EXPECT_EQ(values["key"], "KEY");
    // A missing name would yield an empty text here and fail the comparison.
    EXPECT_THAT((std::array{values["id_campaign"], values["age"], values["installed_games"]}),
                testing::Each(hostile));
}

}  // namespace
}  // namespace whisk
