// HTTP by script. A rule covers every address that contains its text, and the newest rule wins. A request
// that no rule covers fails, as on a device without a network.
#pragma once

#include <memory>
#include <string_view>

#include "platform/http.h"

namespace whisk {

class FakeHttp : public Http {
public:
    /// Gives none to leave the request waiting; it is asked again at every poll.
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    void respond(std::string urlPart, Responder responder);
    void answer(std::string urlPart, std::string body);
    void fail(std::string urlPart);
    /// Such requests wait until a newer rule covers them.
    void hold(std::string urlPart);
    /// What the rules say to a request now.
    std::optional<HttpResponse> responseTo(const HttpRequest& request) const;

    /// All that were sent, in order.
    const std::vector<HttpRequest>& requests() const { return requests_; }
    /// The addresses of those that contain the text.
    std::vector<std::string> urls(std::string_view urlPart = "") const;
    void forgetRequests() { requests_.clear(); }
    /// How many are neither answered nor cancelled.
    int waiting() const;

    void poll() override;
    bool busy() const override { return waiting() > 0; }

private:
    struct Rule {
        std::string urlPart;
        Responder responder;
    };
    struct Pending : Task {
        HttpRequest request;
        HttpCallback callback;
    };

    Handle start(HttpRequest request, HttpCallback callback) override;

    std::vector<Rule> rules_;
    std::vector<HttpRequest> requests_;
    std::vector<std::shared_ptr<Pending>> pending_;
};

}  // namespace whisk
