/*
 * Plays the client's banner from the server's answer to the picture on the stage. startWith puts
 * changes into the authorisation answer before the client starts, show places a banner in a node
 * and lets time pass, and the tests then read the node's children, the addresses requested and the
 * links opened. The fake server's answers can be swapped between steps, so the order of answering,
 * starting and showing decides which campaign appears.
 */
#include <gmock/gmock.h>

#include "nimbrel/banner/banner_view.h"
#include "runtime/library.h"
#include "runtime/text/text_field.h"
#include "support/promotion_answers.h"
#include "support/promotion_rig.h"

namespace whisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Three thumbs of 242 take 726 of the 742 of the icon area, which leaves 16, or four gaps of 4.
const BannerSlot wide{
    .type = "horizontal", .place = {100, 50, 780, 300}, .iconArea = {20, 20, 742, 264}, .thumbSize = 242};

class Banner : public testing::Test, public PromotionRig {
protected:
    void startWith(const answers::json& extra = answers::json::object()) {
        auto answer = answers::authorisation();
        // Replaces whole top-level members, and a null stays in the answer as a null instead of
        // removing the member.
        answer.update(extra);
        http.answer("getAuth", answer.dump());
        start();
    }
    void show(Node& in, const BannerSlot& slot = wide) {
        client().show(in, slot);
        advance(200);
    }
    std::string title() { return host.child<TextField>("banner.carousel.txt").text(); }

    FakeHttp& http = fake().http;
    Node& host = stage().add();
};

TEST_F(Banner, EachShowingUsesTheCampaignThatWasFetchedBeforeIt) {
    startWith({{"banners", nullptr}});
    http.answer("campaign/view", answers::campaign(7, 2).dump());
    show(host);
    // The start brought no campaign, so the first showing has nothing to draw, but it fetches
    // campaign 7 for the next.
    EXPECT_THAT(host.children(), IsEmpty());

    http.answer("campaign/view", "{}");
    auto& earlier = stage().add();
    client().show(earlier, wide);
    show(host);
    // The second of two showings in a row takes the banner, and the first node stays empty.
    EXPECT_THAT(earlier.children(), IsEmpty());
    EXPECT_EQ(title(), "GAME 7");

    show(host);
    EXPECT_THAT(host.children(), IsEmpty());
    // Every call of show fetched once, the one for the earlier node included: four calls, four
    // requests.
    EXPECT_THAT(http.urls("campaign/view"), SizeIs(4));
}

TEST_F(Banner, TheCarouselMovesOnByItselfAndByItsArrowsAndReportsEachGameOnce) {
    startWith();
    show(host);
    advance(5000);
    EXPECT_EQ(title(), "GAME 2");

    // The 20 seconds in the background must not move the carousel. It is still at game 2
    // afterwards, so two steps to the left pass game 1 and wrap round to game 4.
    deactivate();
    advance(20'000);
    activate();
    tap(host.child("banner.carousel.btnLeft"));
    tap(host.child("banner.carousel.btnLeft"));
    // After a tap on an arrow the carousel waits longer than by itself: game 4 is still there
    // after 9.5 seconds and gives way within the next one.
    advance(9500);
    EXPECT_EQ(title(), "GAME 4");
    advance(1000);
    EXPECT_EQ(title(), "GAME 1");

    // Game 1 came up again by the arrow and at the end, yet it is reported once. Game 3 was never
    // shown and is missing.
    EXPECT_THAT(http.urls("sendData/impression"),
                ElementsAre(HasSubstr("=10&master_id=77"), HasSubstr("=20&"), HasSubstr("=40&")));
}

TEST_F(Banner, TheServerAlignsTheCarousel) {
    const BannerSlot tall{.type = "vertical", .place = {0, 0, 300, 700}, .iconArea = {0, 0, 145, 600}};
    // The alignment works along the slot's long side, and the carousel is centred across it: x is
    // 150 in a slot 300 wide. In the tall slot 1 gives 580, 0 gives half of that, and the unknown
    // value 5 gives 0.
    const std::tuple<int, BannerSlot, Point> cases[] = {{0, wide, {390, 0}},
                                                        {-1, wide, {183.425, 0}},
                                                        {1, tall, {150, 580}},
                                                        {0, tall, {150, 290}},
                                                        {5, tall, {150, 0}}};
    for (const auto& [align, slot, expected] : cases) {
        restart();
        startWith({{"banner_align", align}});
        // Shows on the stage itself, since host was added before the restart.
        show(stage(), slot);
        EXPECT_LT(distance(stage().child("banner.carousel").position(), expected), 0.01)
            << align << slot.type;
    }
}

TEST_F(Banner, TheRowShowsThreeIconsAtItsSizeEvenWhenTheyArriveLateAndReportsAll) {
    // Holds the pictures back until the row is laid out, so its size cannot come from them.
    http.hold("uploads");
    startWith({{"banner_version", "1"}});
    show(host);
    servePictures();
    advanceTicks(2);

    std::vector<Rect> pictures;
    for (const auto& icon : host.child("banner.icons").children()) {
        pictures.push_back(icon->children().at(0)->stageBounds());
    }
    // The first icon is at 100 + 20 + 4 = 124, and the next ones follow 242 + 4 = 246 apart.
    // Vertically, 264 - 242 leaves 22, half of it above: 50 + 20 + 11 = 81.
    EXPECT_THAT(pictures,
                ElementsAre(Rect{124, 81, 242, 242}, Rect{370, 81, 242, 242}, Rect{616, 81, 242, 242}));
    EXPECT_EQ(host.stageBounds(), wide.place);
    // The fourth game has no room in the row but is reported with the others, in one request.
    EXPECT_THAT(http.urls("sendData/impression"),
                ElementsAre(HasSubstr("id_campaigns=10_1,20_2,30_3,40_4&")));
}

TEST_F(Banner, AnIconLeadsToTheStoreButNeverToAnotherKindOfAddress) {
    auto campaign = answers::campaign(1, 2);
    // The second game's address names a local file. A tap on it is still heard and reported, but
    // only the first game's store link may open.
    campaign["games"][1]["market_url"] = "file:///etc/passwd";
    startWith({{"banners", campaign}, {"banner_version", 1}});
    show(host);

    for (const auto& icon : host.child("banner.icons").children()) {
        tap(*icon);
    }

    EXPECT_THAT(heard, ElementsAre("bannerClicked", "bannerClicked"));
    EXPECT_THAT(fake().system.openedLinks, ElementsAre(answers::storeLink(1)));
    EXPECT_THAT(http.urls("sendData/click"), SizeIs(2));
}

TEST_F(Banner, ATapOnThePromotionDoesNotAlsoLandOnTheIconBeneathIt) {
    servePictures();
    startWith();
    show(host);
    // Taken while the banner is still uncovered, because the promotion hides what lies beneath it.
    const Point icon = centreOf(host.child("banner.carousel.icoCont"));
    client().showInterstitialAds();
    advance(1000);
    tap(icon);

    EXPECT_THAT(fake().system.openedLinks, ElementsAre(answers::storeLink(5)));
}

TEST_F(Banner, TheArtworksSlotHoldsItUnstretchedWhileItIsOnTheStage) {
    startWith({{"banner_version", 1}});
    const auto clip = stage().library().make("Nimbrel");
    clip->setScale(0.5);
    const Nimbrel view(stage(), *clip);
    host.addChild(clip);
    advance(200);

    // The clip's own scale of 0.5 must not shrink the banner: it becomes 1, while the bounds keep
    // the size the slot has on the stage.
    EXPECT_EQ(clip->scale(), (Point{1, 1}));
    EXPECT_EQ(clip->stageBounds(), (Rect{0, 0, 150, 390}));
    EXPECT_EQ(clip->child("banner.icons").children().at(2)->stageBounds(), (Rect{14.5, 262, 121, 121}));
    clip->removeFromParent();
    // Leaving the stage takes the banner out of the clip, although the view object still exists.
    EXPECT_EQ(clip->find("banner"), nullptr);
}

}  // namespace
}  // namespace whisk
