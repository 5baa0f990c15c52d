/*
 * Answers requests below one base address from a sample site inside the process. The responder
 * cuts the sent address into a path and a route, gets the page or picture through `answerOf`, and
 * turns any status but 200 into an error.
 */
#include "support/sample_promotion.h"

#include "platform/sample/sample_promotion_site.h"
#include "support/fake_device.h"

namespace whisk {
namespace {

/// Pictures are slow to make and never change, so all the sites of a process share them.
ServerAnswer answerOf(SamplePromotionSite& site, const ServerRequest& request) {
    // The path alone is the key, so a picture may not depend on its route. The map has no lock, so
    // all calls must come from one thread.
    static std::map<std::string, ServerAnswer> pictures;
    if (const auto known = pictures.find(request.path); known != pictures.end()) {
        return known->second;
    }
    ServerAnswer answer = site.answer(request);
    if (answer.contentType.starts_with("image/")) {
        pictures.emplace(request.path, answer);
    }
    return answer;
}

}  // namespace

FakeHttp::Responder samplePromotionAt(const std::string& base) {
    // Shared, so that every copy of the responder asks the same site and keeps it alive.
    const auto site = std::make_shared<SamplePromotionSite>(testAssets(), "1");
    return [base, site](const HttpRequest& sent) {
        // The site reads nothing of a query but its route.
        constexpr std::string_view routeMark = "?r=";
        // The base must end in a slash, which is kept as the first character of the path: a base
        // of 14 characters is cut at index 13. "/index.php?r=a/b&k=1" becomes "/index.php?r=a/b".
        // Without an "&" the length runs past the end, and `substr` takes all that is left.
        const std::string target = sent.url.substr(base.size() - 1, sent.url.find('&') - (base.size() - 1));
        const auto mark = target.find(routeMark);
        ServerRequest request{.path = target.substr(0, mark), .baseUrl = base};
        if (mark != std::string::npos) {
            request.parameters["r"] = target.substr(mark + routeMark.size());
        }
        const auto answer = answerOf(*site, request);
        return answer.status == 200 ? HttpResponse{.body = answer.body} : HttpResponse{.error = "not found"};
    };
}

void serveSamplePromotion(FakeDevice& fake) {
    const std::string& base = fake.device.settings.promotionUrl;
    fake.http.respond(base, samplePromotionAt(base));
}

}  // namespace whisk
