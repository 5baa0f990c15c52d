/*
 * Tests the full-screen promotion at three levels. The layout tests feed a set of JSON straight to
 * Promotion::read and check the chosen pictures and computed rectangles. The Interstitial tests
 * start the whole client with such a set, show it, press and close, and compare what was drawn,
 * heard, opened and reported. The PictureCache tests use the loader alone to check fetching,
 * storing, retrying and letting go of pictures.
 */
#include <gmock/gmock.h>

#include "nimbrel/answers/promotion.h"
#include "nimbrel/interstitial/pic_loader.h"
#include "runtime/shapes.h"
#include "services/text_record.h"
#include "support/promotion_answers.h"
#include "support/promotion_rig.h"

namespace whisk {
namespace {

using answers::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

json setWith(const char* templateChanges, int game = 5) {
    auto set = answers::interstitialSet(game);
    // A merge patch replaces the members it names and removes those given as null, so
    // {"fill_height": null} makes a template without that member.
    set["frame_template"].merge_patch(json::parse(templateChanges));
    return set;
}

std::optional<Promotion> read(const json& set, int screenRatio = 133) {
    // Goes through text, so the set is parsed the way an answer of the server would be.
    return Promotion::read(LooseJson::parse(set.dump()), screenRatio);
}

TEST(PromotionLayout, ChoosesThePicturesNearestToTheScreensShape) {
    // The ratio is relative to 4:3, in hundredths: 1920 by 1200 is 1.6, and 1.6 / 1.333 gives 120.
    EXPECT_THAT((std::array{screenRatioOf(1024, 768), screenRatioOf(1920, 1200), screenRatioOf(1920, 1080)}),
                ElementsAre(100, 120, 133));
    EXPECT_EQ(read(setWith("{}"), 123)->framePicture, "frame_default_150");
    EXPECT_EQ(read(setWith("{}"), 124)->closePicture, "close_default_177");
    EXPECT_EQ(read(setWith(R"({"pic_frame": ["a150.png", "b177.png", "c"]})"), 100)->framePicture,
              "a150.png");

    // Read at ratio 133. An exact match wins, and of two equally near ones the later: 130 and 136
    // are both 3 away. When all are 1000 or more away the first is taken, even though 1133 is
    // nearer than 2000.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{150, 133, 177}, "1"}, {{130, 136, 200}, "1"}, {{2000, 1133, 1500}, "0"}};
    for (const auto& [ratios, chosen] : cases) {
        auto set = setWith("{}");
        for (std::size_t index = 0; index < ratios.size(); ++index) {
            // The address is a number here and is expected back as text, which the loose reading
            // allows.
            set["games"][0]["creative_set"][index] = {{"ratio", ratios[index]}, {"creative_url", index}};
        }
        EXPECT_EQ(read(set)->creativePicture, chosen);
    }
}

TEST(PromotionLayout, PlacesFrameAndElementsByTheTemplate) {
    const auto promotion =
        read(setWith(R"({"x_align": "right", "y_align": "?", "x_offset": -10, "y_offset": 20,
        "additional_elements": [{"type": "film"}, {"type": "txt", "text": "Hi", "xi": 50, "yi": 10, "x": 3,
                                 "filtersArr": [{"type": "blur"}, {"type": "glow"}, {"type": "shadow", "angle": 0}]}]})"));

    // Right alignment gives 1280 - 640 = 640, less 10 is 630. The unknown y_align counts as the
    // top, so only the offset of 20 remains. The creative lies 2 inside the frame on each side.
    EXPECT_EQ(promotion->frame, (Rect{630, 20, 640, 480}));
    EXPECT_EQ(promotion->creative(), (Rect{632, 22, 636, 476}));
    ASSERT_THAT(promotion->elements, SizeIs(1));
    // xi and yi are percentages of the frame: 630 + 50% of 640 + 3 = 953, and 20 + 10% of 480 =
    // 68. The element of the unknown type "film" is left out.
    EXPECT_EQ(promotion->elements[0].position, (Point{953, 68}));
    // The unknown blur is dropped and the order of the others kept. The shadow's angle of 0 puts
    // its offset of 4 entirely along x.
    EXPECT_THAT(
        promotion->elements[0].filters,
        ElementsAre(Filter{.colour = {1, 0, 0}, .blur = {6, 6}, .strength = 2}, Filter{.offset = {4, 0}}));
}

class Interstitial : public testing::Test, public PromotionRig {
protected:
    void startWith(const json& set) {
        servePictures();
        // Addresses with "slow" in them get no answer, which lets a test leave a picture
        // outstanding.
        http.hold("slow");
        http.answer("getAuth", json{{"success", true}, {"interstitials", set}}.dump());
        start();
    }
    void show() {
        client().showInterstitialAds();
        advance(1000);
    }
    void close() {
        tap(stage().child("promotion.btnClose"));
        // The promotion leaves over some time, so its absence is awaited for up to two seconds.
        ASSERT_TRUE(advanceUntil([&] { return stage().find("promotion") == nullptr; }, 2000));
    }

    FakeHttp& http = fake().http;
};

TEST_F(Interstitial, CoversTheGameUntilItIsClosedAndThenLeavesItAsItWas) {
    auto& game = stage().add();
    auto& hidden = stage().add();
    hidden.hide();
    startWith(setWith("{}"));
    // Asked for three times, before, during and after its arrival, it must still come up once: a
    // single close leaves just the two nodes of the test. The back key must not dismiss it either.
    client().showInterstitialAds();
    show();
    client().showInterstitialAds();
    key(Key::back);
    advance(500);

    EXPECT_FALSE(game.visible());
    EXPECT_NEAR(stage().child("promotion").y(), 0, 3);
    heard.clear();
    close();
    EXPECT_TRUE(game.visible());
    // Closing shows again only what the promotion itself had hidden.
    EXPECT_FALSE(hidden.visible());
    EXPECT_THAT(stage().children(), SizeIs(2));
    EXPECT_THAT(heard, ElementsAre("interstitialDismissed"));
}

TEST_F(Interstitial, TheImpressionsAnswerChangesOnlyTheNextShowing) {
    startWith(setWith("{}"));
    // This set arrives while game 5 is on screen. It must not change that showing, so the first
    // press leads to game 5 and only the second to game 6.
    http.answer("Impression", json{{"result", "ok"}, {"interstitials", setWith("{}", 6)}}.dump());
    for (int showing = 0; showing < 2; ++showing) {
        heard.clear();
        show();
        // The click counts on the press itself, so all three events are expected before the
        // release.
        press({640, 384});
        EXPECT_THAT(heard,
                    ElementsAre("interstitialDisplayed", "interstitialClicked", "interstitialDismissed"));
        release();
    }

    EXPECT_THAT(fake().system.openedLinks, ElementsAre(answers::storeLink(5), answers::storeLink(6)));
    EXPECT_THAT(http.urls("interstitialClick"), ElementsAre(HasSubstr("game_id=5"), HasSubstr("game_id=6")));
}

TEST_F(Interstitial, APressLeadsOnlyToTheGameWhosePictureIsShown) {
    startWith(setWith("{}"));
    http.answer("Impression", json{{"result", "ok"}, {"interstitials", setWith("{}", 6)}}.dump());
    show();
    close();
    // The second showing is for game 6, but its picture stays away. A tap in the middle must then
    // open nothing and leave the promotion up, with its button still working.
    http.hold("creative6");
    show();
    tap({640, 384});

    EXPECT_THAT(fake().system.openedLinks, IsEmpty());
    close();
}

TEST_F(Interstitial, CanAlwaysBeClosed) {
    // In turn: a button picture that does not arrive, a position off the stage, a size too small
    // to hit, and an address that is not fetched from a server.
    for (const char* changes :
         {R"({"pic_btn_close": ["https://promotion.test/slow177.png"], "fill_width": 100})",
          R"({"btn_close_x": 700, "btn_close_y": -300})", R"({"btn_close_scale": 0.01})",
          R"({"pic_btn_close": ["file:///close177.png"]})"}) {
        SCOPED_TRACE(changes);
        restart();
        startWith(setWith(changes));
        show();
        const Rect button = stage().child("promotion.btnClose").stageBounds();
        // Two opposite corners inside the stage, with 3 to spare for rounding, mean the whole
        // button can be reached.
        EXPECT_TRUE(stageRect.grown(3).contains({button.x, button.y}));
        EXPECT_TRUE(stageRect.grown(3).contains({button.right(), button.bottom()}));
        close();
        EXPECT_THAT(http.urls("file:"), IsEmpty());
    }
}

TEST_F(Interstitial, ASetThatLacksWhatTheLayoutNeedsIsNeitherShownNorReported) {
    auto withoutCreative = setWith("{}");
    withoutCreative["games"][0].erase("creative_set");
    for (const auto& set :
         {withoutCreative, setWith(R"({"fill_height": null})"), setWith(R"({"pic_frame": 3})")}) {
        restart();
        startWith(set);
        show();
        EXPECT_THAT(stage().children(), IsEmpty());
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_THAT(http.urls("sendData"), IsEmpty());
    }

    // Another version of the game may have left a set without games in the cache.
    restart();
    // Must be in place before the client starts. The server then sends no set, which leaves the
    // cached one, and its empty list of games must not be indexed.
    fake().files.write(Folder::documents, "tolvane/interstitialAds/data.jst",
                       encodeTextRecord(R"({"games": []})"));
    startWith(nullptr);
    show();
    EXPECT_THAT(heard, IsEmpty()) << "nothing came on screen, so nothing may be reported either";
}

class PictureCache : public testing::Test, public PromotionRig {
protected:
    PicLoader loader{context(), true};
    PictureBox& box = stage().add<PictureBox>();
    FakeHttp& http = fake().http;
};

TEST_F(PictureCache, FetchesAnAddressOnceForAllWhoWaitAndKeepsItInItsOwnFolder) {
    servePictures();
    auto& other = stage().add<PictureBox>();
    loader.replaceBmd(box, {PictureBox::ownSize, 100}, answers::upload("../a.png"));
    loader.replaceBmd(other, {32, 32}, answers::upload("../a.png"));
    advanceTicks(3);

    // ownSize keeps the picture's own width of 16, while the height is stretched to the 100 asked
    // for.
    EXPECT_EQ(box.stageBounds(), (Rect{0, 0, 16, 100}));
    EXPECT_EQ(other.stageBounds(), (Rect{0, 0, 32, 32}));
    EXPECT_THAT(http.urls(), SizeIs(1));
    // Slashes, dots and colons in the address are replaced, so "../" becomes part of a plain file
    // name and cannot lead out of the folder.
    EXPECT_THAT(fake().files.everythingIn(Folder::documents),
                ElementsAre("nimbrel/interstitialAds/images/https@##promotion$test#images#uploads#$$#a$png"));
}

TEST_F(PictureCache, LetsGoOfPixelsThatAreNotOnTheStageAndStillServesThemAtOnce) {
    consent.rights.clear();
    servePictures();
    loader.replaceBmd(box, {10, 10}, answers::upload("a"));
    advanceTicks(3);
    // A weak pointer watches the pixels without keeping them alive itself.
    const std::weak_ptr pixels = dynamic_cast<Bitmap&>(*box.children().at(0)).image();
    ASSERT_FALSE(pixels.expired());
    // Keeps the box alive once the stage lets go of it; without this the reference would dangle.
    const auto offStage = box.shared_from_this();
    box.removeFromParent();
    EXPECT_TRUE(pixels.expired());

    stage().addChild(offStage);
    loader.replaceBmd(box, {10, 10}, answers::upload("a"));
    // No tick passes between the request and this look, so the picture must be put in place within
    // the call, and without a second fetch.
    EXPECT_EQ(picture().at(5, 5), 0xffff0000);
    EXPECT_THAT(http.urls(), SizeIs(1));
}

TEST_F(PictureCache, TriesFiveTimesEverFurtherApartAndAnewAtTheNextRequest) {
    // The request succeeds but its body cannot be decoded, which must count as a failed attempt.
    http.answer("", "not a picture");
    loader.replaceBmd(box, {10, 10}, answers::upload("a"));
    std::vector<int> attempts;
    for (int tick = 1; tick <= 1000; ++tick) {
        advanceTicks(1);
        // Growing the list fills the new places with the current tick, so it records when each
        // request was made.
        attempts.resize(http.urls().size(), tick);
    }
    // The pauses grow by 60 ticks each time: 60, 120, 180 and 240. After the fifth attempt nothing
    // follows up to tick 1000.
    EXPECT_THAT(attempts, ElementsAre(1, 61, 181, 361, 601));

    loader.replaceBmd(box, {10, 10}, answers::upload("a"));
    advanceTicks(1);
    EXPECT_THAT(http.urls(), SizeIs(6));
}

TEST_F(PictureCache, ALatePictureDoesNotReplaceOneThatWasAskedForSince) {
    http.hold("");
    loader.replaceBmd(box, {10, 10}, answers::upload("a"));
    advanceTicks(2);
    loader.replaceBmd(box, {200, 120}, "ads_default");
    servePictures();
    advanceTicks(2);

    // The held picture has arrived by now, but the box has since been given the built-in one and
    // must keep it.
    EXPECT_NE(box.find("DsIntrsADS"), nullptr);
}

}  // namespace
}  // namespace whisk
