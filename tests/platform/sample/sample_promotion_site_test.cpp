#include "platform/sample/sample_promotion_site.h"

#include <gmock/gmock.h>

#include <thread>

#include "nimbrel/answers/game_list.h"
#include "nimbrel/answers/promotion.h"
#include "platform/desktop/curl_http.h"
#include "platform/image_coding.h"
#include "support/fake_files.h"

namespace whisk {
namespace {

using testing::HasSubstr;

std::string fetch(const std::string& url) {
    CurlHttp http;
    std::string body;
    http.get(url, [&](const HttpResponse& response) { body = response.body; });
    while (http.busy()) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return body;
}

TEST(SamplePromotionServer, EverythingThatItOffersIsMarkedAsASampleAndCanBeFetched) {
    const SamplePromotionServer server(testAssets());
    const auto ask = [&](const char* route) {
        return LooseJson::parse(fetch(server.url() + "index.php?r=" + route));
    };
    const auto list = GameList::read(ask("getAuth/index&key=any")["moreapps"]);

    ASSERT_EQ(list.games.size(), 12);
    for (const auto& game : list.games) {
        SCOPED_TRACE(game.title);
        EXPECT_THAT(game.title, HasSubstr("sample"));
        EXPECT_THAT(fetch(game.marketUrl), HasSubstr(game.title));
        EXPECT_TRUE(decodeImage(fetch(game.iconUrl)));
        const auto promotion = Promotion::read(ask("sendData/interstitialImpression")["interstitials"], 133);
        ASSERT_TRUE(promotion);
        EXPECT_TRUE(decodeImage(fetch(promotion->creativePicture)));
    }
}

TEST(SamplePromotionServer, TwoGamesAtOnceEachHaveTheirOwn) {
    const SamplePromotionServer first(testAssets());
    const SamplePromotionServer second(testAssets());

    EXPECT_NE(first.url(), second.url());
}

}  // namespace
}  // namespace whisk
