/*
 * Prepares the consent dialogue for tests and answers it by taps, as a child or a grown-up. The
 * parts are looked up in the pop-up that CtrlEU currently holds, so shown and words need one to be
 * open; answerSamplePopup therefore waits for the age buttons before it touches anything.
 */
#include "support/consent_player.h"

#include <fmt/core.h>

#include "privacy/ctrl_eu.h"
#include "runtime/text/text_field.h"

namespace whisk {

namespace {

Node& shown(std::string_view path) {
    return CtrlEU::INS().part("curPopUp")->child(path);
}

const std::string& words(std::string_view path) {
    return dynamic_cast<TextField&>(shown(path)).text();
}

}  // namespace

void seedConsent(FakeDevice& fake, StoreTable variables) {
    // Leaves a caller's own int_agree as it is and adds 1 only when the table has none.
    variables.try_emplace("int_agree", 1.0);
    Store& store = fake.stores.open("nimEU");
    store.setTable("level", std::move(variables));
    store.setText("defaultSettingsData", "popup_group:{ }");
    store.flush();
}

void serveSampleConsent(FakeDevice& fake) {
    const auto file = [&fake](std::string_view path) {
        return fake.files.read(Folder::install, path).value();
    };
    fake.http.answer("consent.php", "ok");
    fake.http.answer("consent.php?&", file("consent/popups.txt"));
    fake.http.answer("privacy.mobile.html", file("consent/policy.html"));
    fake.http.answer("cookie.privacy.php", file("consent/cookie-bar.json"));
}

bool answerSamplePopup(TestStage& game, SamplePlayer player) {
    if (!game.advanceUntil([] { return popupPart("agebtns20_age") != nullptr; }, 6000)) {
        return false;
    }
    const int age = player == SamplePlayer::child ? 5 : 18;
    // The buttons count down from 19: age 5 is b14 and age 18 is b1.
    game.tap(shown(fmt::format("agebtns20_age.mc.b{}", 19 - age)));
    game.tap(shown("btn_next"));
    // A child is finished here; the parents' task and the settings come only for grown-ups.
    if (player == SamplePlayer::child) {
        return true;
    }
    answerParentsTask(game);
    if (player == SamplePlayer::grownUpAllowing) {
        game.tap(shown("pic_adsOff"));
        game.tap(shown("pic_statsOff"));
    }
    game.tap(shown("btn_save"));
    return true;
}

void answerParentsTask(TestStage& game, bool rightly) {
    const std::string& sum = words("prtask_sum.mc.txt_task");  // "52 - X = 17"
    // stoi stops at the first character that is no digit and skips leading spaces, so the example
    // gives 52 and 17, and the hidden number is 35.
    const std::string hidden = std::to_string(std::stoi(sum) - std::stoi(sum.substr(sum.find('=') + 1)));
    for (int button = 0; button < 6; ++button) {
        const std::string answer = fmt::format("prtask_sum.mc.b{}", button);
        // Takes the button with the hidden number, or, when rightly is false, the first one with a
        // different number.
        if ((words(answer + ".txt") == hidden) == rightly) {
            game.tap(shown(answer));
            return;
        }
    }
}

Node* popupPart(std::string_view path) {
    // Gives null both without a CtrlEU and when the path is not found, so it can be polled before
    // the pop-up has come.
    return CtrlEU::exists() ? CtrlEU::INS().part("curPopUp")->find(path) : nullptr;
}

}  // namespace whisk
