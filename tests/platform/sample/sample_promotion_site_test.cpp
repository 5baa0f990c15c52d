/*
 * Starts the sample promotion server and walks through its offers as the game would: it asks for
 * the game list, then fetches each game's page, icon and promotion picture. The answers go through
 * the game's own readers, so the sample must keep to the format that they expect.
 */
#include "platform/sample/sample_promotion_site.h"

#include <gmock/gmock.h>

#include "nimbrel/answers/game_list.h"
#include "nimbrel/answers/promotion.h"
#include "platform/image_coding.h"
#include "support/fake_files.h"
#include "support/real_http.h"

namespace whisk {
namespace {

using testing::HasSubstr;

TEST(SamplePromotionServer, EverythingThatItOffersIsMarkedAsASampleAndCanBeFetched) {
    const SamplePromotionServer server(testAssets());
    const auto ask = [&](const char* route) {
        return LooseJson::parse(fetch(server.url() + "index.php?r=" + route).body);
    };
    const auto list = GameList::read(ask("getAuth/index&key=any")["moreapps"]);

    ASSERT_EQ(list.games.size(), 12);
    for (const auto& game : list.games) {
        SCOPED_TRACE(game.title);
        EXPECT_THAT(game.title, HasSubstr("sample"));
        EXPECT_THAT(fetch(game.marketUrl).body, HasSubstr(game.title));
        EXPECT_TRUE(decodeImage(fetch(game.iconUrl).body));
        const auto promotion = Promotion::read(ask("sendData/interstitialImpression")["interstitials"], 133);
        // Has to stop the test here, because the next line dereferences the promotion.
        ASSERT_TRUE(promotion);
        EXPECT_TRUE(decodeImage(fetch(promotion->creativePicture).body));
    }
}

TEST(SamplePromotionServer, TwoGamesAtOnceEachHaveTheirOwn) {
    const SamplePromotionServer first(testAssets());
    const SamplePromotionServer second(testAssets());

    // Both servers are alive at this point, so neither can have taken over the other's address.
    EXPECT_NE(first.url(), second.url());
}

}  // namespace
}  // namespace whisk
