/*
 * Drives the whole client through a fake device and checks what it sends, writes, logs and shows.
 * A test sets its answers, rights and failures first, then starts the client, asks for its views
 * and lets time pass. A restart followed by another start shows what the client remembers from its
 * files. The later tests break one thing after another, such as the plug-in, the network, a file
 * operation or the answer itself, and expect the client to go on.
 */
#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/promotion_answers.h"
#include "support/promotion_rig.h"

namespace whisk {
namespace {

using answers::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const BannerSlot slot{.type = "horizontal", .place = {0, 0, 780, 300}, .iconArea = {20, 20, 742, 264}};

// The client is not started here, so that a test can still change answers, rights or failures that
// must be in place beforehand.
class Client : public testing::Test, public PromotionRig {
protected:
    Client() {
        http.answer("getAuth", answers::authorisation().dump());
        servePictures();
    }

    // Flips the state, so two calls in one test lose the network and regain it, or the reverse.
    // Both directions count as a change.
    void changeNetwork() {
        fake().reachability.reachable = !fake().reachability.reachable;
        advanceTicks(2);
    }
    void askForEverything() {
        client().showMoreGamesApp();
        client().hide();
        client().show(stage(), slot);
        client().showInterstitialAds();
        advance(4000);
    }
    // Leaves the list open when it succeeds; tests that go on to close it rely on that.
    bool listOpens() {
        client().showMoreGamesApp();
        return stage().find("moreGames") != nullptr;
    }

    FakeHttp& http = fake().http;
};

TEST_F(Client, DoesNothingBeforeItsStart) {
    client().hndNewWork();
    client().getMoreApps();
    askForEverything();

    EXPECT_THAT(http.urls(), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(fake().files.writes(), 0);
}

TEST_F(Client, RenewsItsAuthorisationAtNetworkChangesButOnlyOnceInSixSeconds) {
    start();
    client().initByEvent();
    advance(5000);
    // At five seconds the change falls within the six and is passed over. The minute that follows
    // brings no request either: it takes another change to renew the authorisation.
    changeNetwork();
    EXPECT_THAT(http.urls("getAuth"), ElementsAre(HasSubstr("&install=true&")));

    advance(60'000);
    EXPECT_THAT(http.urls("getAuth"), SizeIs(1));
    changeNetwork();
    EXPECT_THAT(http.urls("getAuth"), ElementsAre(testing::_, HasSubstr("&install=false&")));

    // The first start was remembered, so a new run no longer reports an installation.
    restart();
    start();
    EXPECT_THAT(http.urls("getAuth"), ElementsAre(HasSubstr("&install=false&")));
}

TEST_F(Client, ALateAuthorisationCountsAndIsTheLast) {
    http.hold("getAuth");
    start();
    // Beyond the six seconds. The held request is answered afterwards and still supplies the list,
    // so no separate request for games is made; the later network change then asks for nothing
    // more.
    advance(7000);
    http.answer("getAuth", answers::authorisation().dump());
    advance(7000);
    changeNetwork();

    EXPECT_TRUE(listOpens());
    EXPECT_THAT(http.urls("getAuth"), SizeIs(1));
    EXPECT_THAT(http.urls("viewMoreapps"), IsEmpty());
}

TEST_F(Client, WithoutAuthorisationItAsksForTheListUntilOneArrives) {
    // The refusal still carries a master_id, and the impression at the end of the test must report
    // that 9.
    http.answer("getAuth", R"({"success": 0, "master_id": 9})");
    start();
    EXPECT_FALSE(listOpens());
    EXPECT_THAT(http.urls("viewMoreapps"), IsEmpty());

    // Two presses in a row make one request. The next press, 1600 later, is far enough away to
    // make the second.
    advance(1500);
    client().showMoreGamesApp();
    client().showMoreGamesApp();
    EXPECT_THAT(http.urls("viewMoreapps"), SizeIs(1));

    advance(1600);
    http.answer("viewMoreapps", answers::gameList(2).dump());
    client().showMoreGamesApp();
    advance(3000);
    // The games have arrived, so this press asks for nothing, yet the list opens only after the
    // next start.
    EXPECT_FALSE(listOpens());
    EXPECT_THAT(http.urls("viewMoreapps"), SizeIs(2));
    client().getMoreApps();
    EXPECT_THAT(http.urls("viewMoreapps"), SizeIs(3)) << "the throttle is for presses only";

    restart();
    start();
    EXPECT_TRUE(listOpens());
    EXPECT_THAT(http.urls("moreappsImpression"), ElementsAre(HasSubstr("&id_campaigns=&master_id=9&")));
}

TEST_F(Client, AnAuthorisationWithoutGamesClosesTheListForGood) {
    start();
    ASSERT_TRUE(listOpens());
    auto answer = answers::authorisation();
    // A total below zero counts as no games: the open list is dismissed, and later presses do not
    // bring it back.
    answer["moreapps"]["total"] = -3;
    http.answer("getAuth", answer.dump());
    advance(6000);
    changeNetwork();

    EXPECT_THAT(heard, ElementsAre("moreAppsDismissed"));
    EXPECT_FALSE(listOpens());
}

TEST_F(Client, TheBackKeyClosesTheListBeforeAnybodyElseHearsIt) {
    // The game listens before the client starts, so the client cannot owe its precedence to having
    // registered first.
    Scope game(stage());
    int keysHeard = 0;
    game.listen(stage(), events::keyDown, [&](Event&) { ++keysHeard; });
    start();

    for (const Key pressed : {Key::back, Key::menu}) {
        ASSERT_TRUE(listOpens());
        key(pressed);
    }
    EXPECT_EQ(keysHeard, 0);
    // With no list open, the key reaches the game, and the client does not end the program over
    // it.
    key(Key::back);

    EXPECT_EQ(keysHeard, 1);
    EXPECT_THAT(heard, ElementsAre("moreAppsDismissed", "moreAppsDismissed"));
    EXPECT_TRUE(running());
}

TEST_F(Client, WithEveryRightRefusedNoIdentifierIsSentAndNothingIsWritten) {
    consent.rights.clear();
    client().scanInstalledGames("com.example.whisk", device().settings.gameKey);
    start();
    askForEverything();

    // Impressions still go out without rights, one each for the list, the banner and the
    // promotion. Were there none, the check for identifiers below would pass without proving
    // anything.
    ASSERT_THAT(http.urls("sendData"), SizeIs(3));
    EXPECT_THAT(http.urls("device"), IsEmpty());
    EXPECT_THAT(fake().files.everythingIn(Folder::documents), IsEmpty());
    EXPECT_THAT(fake().files.everythingIn(Folder::user), IsEmpty());
    EXPECT_THAT(fake().files.everythingIn(Folder::storage), testing::Each(HasSubstr("localization")));
}

// Refuses one right at a time and looks for texts that must then be missing from requests or file
// names. Each case has a rig of its own, because files or consent left by the case before would
// blur the result.
TEST(ClientRights, EachRefusedRightKeepsBackWhatItGoverns) {
    struct Case {
        Right refused;
        std::vector<std::string> neverSent;
        std::vector<std::string> neverWritten;
    };
    const Case cases[] = {
        {Right::storage, {"install=true"}, {"interstitialAds", "moreApps", "NimBrel_data"}},
        {Right::createPersonalisedAds, {}, {"installed"}},
        {Right::selectPersonalisedAds, {"installed_games=0"}, {}},
        {Right::measureAdPerformance, {"udid=", "device_id=", "tracked-device"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.refused));
        PromotionRig rig;
        FakeHttp& http = rig.fake().http;
        http.answer("getAuth", answers::authorisation().dump());
        rig.servePictures();
        rig.consent.rights.erase(c.refused);
        rig.client().scanInstalledGames("com.example.other", "other-games-key");
        rig.start();
        rig.client().show(rig.stage(), slot);
        rig.advance(200);
        rig.tap(rig.stage().child("banner.carousel.icoCont"));
        rig.client().showMoreGamesApp();
        rig.client().hide();
        rig.client().showInterstitialAds();
        rig.advance(4000);

        // The banner's impression and click, the list's impression and the promotion's. Fewer
        // would leave the searches below with too little to look through.
        ASSERT_THAT(http.urls("sendData"), SizeIs(4));
        for (const auto& request : http.requests()) {
            for (const auto& text : c.neverSent) {
                // A banner click carries its values in the form and not in the address, so both
                // are searched.
                EXPECT_THAT(request.url + request.form.value_or(""), testing::Not(HasSubstr(text)));
            }
        }
        for (const Folder folder : {Folder::documents, Folder::user, Folder::storage}) {
            for (const auto& file : rig.fake().files.everythingIn(folder)) {
                for (const auto& text : c.neverWritten) {
                    EXPECT_THAT(file, testing::Not(HasSubstr(text)));
                }
            }
        }
    }
}

// Keys and identifiers are cut to their last four characters, as in ***4321. This holds for
// addresses and forms, and also for the server's own words, which is why the refused campaign
// answer repeats the key.
TEST_F(Client, TheLogShowsOnlyTheEndsOfKeysAndIdentifiers) {
    const auto gameKey = device().settings.gameKey;
    http.answer("campaign/view", "no such key: " + gameKey);
    const LogCapture log;
    client().scanInstalledGames("com.example.other", "other-games-key");
    start();
    client().show(stage(), slot);
    advance(200);
    tap(stage().child("banner.carousel.icoCont"));

    for (const auto* shown : {"key=***cdef&install=true&udid=***4321", "Device Id : ***7777", "Id : ***8765",
                              "no such key: ***cdef", "device_id=***4321&creative_id"}) {
        EXPECT_TRUE(log.contains(shown)) << shown;
    }
    for (const auto* hidden : {"0123456789", "-device-", "other-games"}) {
        EXPECT_FALSE(log.contains(hidden)) << hidden;
    }
}

TEST_F(Client, LetsTheGameSleepOnceItsViewsAreGone) {
    start();
    askForEverything();
    tap(stage().child("promotion.btnClose"));
    client().hide();
    advance(7000);

    // With the views gone, nothing may be due within the next second; a timer left running would
    // keep waking the game.
    EXPECT_GT(stage().nextDue(), now() + 1000);
}

TEST_F(Client, GoesOnWithoutThePlugIn) {
    fake().plugin.contextFails = true;
    const LogCapture log;
    start();

    EXPECT_TRUE(log.contains("ERROR::The native extension context could not be created"));
    EXPECT_TRUE(listOpens());
}

TEST_F(Client, ASecondStartWithoutNetworkShowsTheListAndThePromotionFromTheCache) {
    start();
    advance(3000);
    restart();
    http.fail("");
    start();

    ASSERT_TRUE(listOpens());
    const Point icon = centreOf(stage().child("moreGames.rows").children().at(2)->child("ico"));
    EXPECT_EQ(picture().at(int(icon.x), int(icon.y)), 0xffff0000);
    client().hide();
    client().showInterstitialAds();
    advance(1500);
    // The limit asks for full alpha and a red of at least 0xf0, since JPEG does not keep the
    // colour exactly. The icon above must match to the bit.
    EXPECT_GT(picture().at(640, 384), 0xfff00000) << "red, as near as a JPEG comes";
    EXPECT_THAT(http.urls("uploads"), IsEmpty());
}

// A first, undisturbed run counts the file operations; then each in turn is made to fail in a
// fresh rig. The second pass starts over the files that the failure left behind, so a
// half-finished cache would show there.
TEST_F(Client, WhicheverFileOperationFailsThisRunAndTheNextShowEverything) {
    start();
    advance(3000);

    for (int failing = 0; failing < fake().files.operations(); ++failing) {
        PromotionRig rig;
        rig.fake().http.answer("getAuth", answers::authorisation().dump());
        rig.servePictures();
        rig.fake().files.failOperation(failing);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(failing);
            rig.start();
            rig.client().showMoreGamesApp();
            rig.client().showInterstitialAds();
            rig.advance(3000);
            EXPECT_FALSE(rig.stage().child("promotion.creative").bounds().empty());
            for (std::size_t row = 0; row < 3; ++row) {
                // The skeleton stands in for a picture, so a hidden one means that the row has its
                // icon.
                EXPECT_FALSE(
                    rig.stage().child("moreGames.rows").children()[row]->child("ico.skeleton").visible());
            }
            rig.restart();
        }
    }
}

TEST_F(Client, NoAnswerStopsOrStallsIt) {
    // Six broken texts come first, among them a cut answer and nesting deep enough to exhaust a
    // parser that recurses. Five wrong values at nine places add 45 more, such as 1e300, which
    // fits no integer type, as a total.
    const auto sound = answers::authorisation();
    std::vector<std::string> texts{"",
                                   "null",
                                   "[]",
                                   sound.dump().substr(0, 300),
                                   std::string(200'000, '['),
                                   R"({"success":1,"interstitials":{"games":[{}],"x":)" +
                                       std::string(100'000, '[') + std::string(100'000, ']') + "}}"};
    for (const json& wrong : {json(-1), json(1e300), json("x"), json::array({json::array()}), json()}) {
        for (const char* place :
             {"/moreapps", "/moreapps/total", "/moreapps/games/0", "/banners/total", "/banners/games",
              "/banner_align", "/interstitials/games/0", "/interstitials/frame_template/fill_width",
              "/interstitials/frame_template/btn_close_scale"}) {
            auto answer = sound;
            answer[json::json_pointer(place)] = wrong;
            texts.push_back(answer.dump());
        }
    }
    // Without rights nothing of an answer is stored, so each text meets a client that has no games
    // from the text before.
    consent.rights.clear();
    for (const auto& text : texts) {
        restart();
        http.answer("", text);  // also for the pictures, which it is not
        start();
        askForEverything();
        // Some of these answers may still yield a promotion. That is allowed as long as its button
        // closes it.
        if (auto* close = stage().find("promotion.btnClose")) {
            tap(*close);
            advance(2000);
        }
        EXPECT_EQ(stage().find("promotion"), nullptr) << text.substr(0, 2000);
    }

    restart();
    http.hold("");
    start();
    askForEverything();
    EXPECT_THAT(stage().children(), IsEmpty());
}

}  // namespace
}  // namespace whisk
