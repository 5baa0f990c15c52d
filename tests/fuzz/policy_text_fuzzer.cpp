// The policy comes from a server: whatever its bytes, it can be cleaned, shown, scrolled and drawn.
#include "privacy/policy_screen.h"
#include "privacy/policy_text.h"
#include "support/test_stage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace whisk;
    // One stage serves all inputs, since reading the artwork takes far longer than an input does.
    static std::string page;
    static auto& test = *new TestStage(
        {.width = 160, .height = 96, .prepare = [](FakeDevice& fake) {
             fake.http.respond("policy", [](const HttpRequest&) { return HttpResponse{.body = page}; });
         }});
    // Padded with blanks, so that short inputs count as a policy too.
    page.assign(reinterpret_cast<const char*>(data), size);
    page.append(countsAsPolicy(page) ? 0 : 3000, ' ');

    PolicyScreen screen(test.stage(), test.device(), "https://consent.test/policy");
    screen.show();
    test.drag({600, 700}, {600, 100}, 2);
    test.picture();
    test.fake().http.forgetRequests();
    return 0;
}
