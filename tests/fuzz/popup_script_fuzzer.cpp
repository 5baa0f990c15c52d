// Popup scripts come from a server: whatever the text, and wherever the player presses, nothing crashes or
// hangs, and there is always a popup to answer until the forms have ended.
#include <cstdlib>

#include "privacy/privacy_policy.h"
#include "support/test_stage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace whisk;
    // One stage serves all inputs, since reading the artwork takes far longer than an input does.
    static std::string script;
    static auto& test = *new TestStage({.width = 160, .height = 96, .prepare = [](FakeDevice& fake) {
                                            fake.http.respond("consent.php?&", [](const HttpRequest&) {
                                                return HttpResponse{.body = script};
                                            });
                                        }});
    script.assign(reinterpret_cast<const char*>(data), size);

    bool closed = false;
    PrivacyPolicy privacy(test.stage(), test.device());
    privacy.DEBUG_POPUP_ALWAYS_ASK_AGE = true;
    privacy.allFormsClosedFun = [&closed] { closed = true; };
    privacy.waitingForForms = [&closed] { return !closed; };
    privacy.init(test.stage(), 1280, 768);
    test.advanceTicks(2);

    const Node& popup = *CtrlEU::INS().part("curPopUp");
    for (std::size_t turn = 0; turn < 8 && !popup.children().empty(); ++turn) {
        test.tap(*popup.children()[(turn + size) % popup.children().size()]);
    }
    test.picture();
    if (size > 0 && !closed && !CtrlEU::INS().awaitsAnswer()) {
        std::abort();
    }
    test.fake().http.forgetRequests();
    return 0;
}
