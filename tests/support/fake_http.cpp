/*
 * `start` records a request and queues it, and `poll` answers it from the first rule whose text
 * its address contains. New rules are put in front, which is how the newest wins. A rule is asked
 * afresh at each poll, so a request held by one rule is released by adding another.
 */
#include "support/fake_http.h"

#include <algorithm>

namespace whisk {
namespace {

HttpResponse noConnection() {
    return {.error = "no connection"};
}

}  // namespace

void FakeHttp::respond(std::string urlPart, Responder responder) {
    rules_.insert(rules_.begin(), {std::move(urlPart), std::move(responder)});
}

void FakeHttp::answer(std::string urlPart, std::string body) {
    respond(std::move(urlPart),
            [body = std::move(body)](const HttpRequest&) { return HttpResponse{.body = body}; });
}

void FakeHttp::fail(std::string urlPart) {
    respond(std::move(urlPart), [](const HttpRequest&) { return noConnection(); });
}

void FakeHttp::hold(std::string urlPart) {
    respond(std::move(urlPart), [](const HttpRequest&) { return std::nullopt; });
}

std::vector<std::string> FakeHttp::urls(std::string_view urlPart) const {
    std::vector<std::string> found;
    for (const HttpRequest& request : requests_) {
        if (request.url.find(urlPart) != std::string::npos) {
            found.push_back(request.url);
        }
    }
    return found;
}

int FakeHttp::waiting() const {
    return int(
        std::count_if(pending_.begin(), pending_.end(), [](const auto& pending) { return pending->active; }));
}

void FakeHttp::poll() {
    // A copy, since a callback may send the next request.
    for (const auto& pending : std::vector(pending_)) {
        // Checked at each one's turn, since an earlier callback in this round may have cancelled
        // it.
        if (!pending->active) {
            continue;
        }
        if (const auto response = responseTo(pending->request)) {
            // Cleared before the callback, so that the request no longer counts as waiting there
            // and a poll from within does not answer it twice.
            pending->active = false;
            pending->callback(*response);
        }
    }
    // Requests sent by the callbacks are still active, so they stay and get their first answer at
    // the next poll.
    std::erase_if(pending_, [](const auto& pending) { return !pending->active; });
}

Handle FakeHttp::start(HttpRequest request, HttpCallback callback) {
    // The record is a copy apart from the queue: `forgetRequests` clears it without dropping a
    // request that still waits.
    requests_.push_back(request);
    const auto pending = std::make_shared<Pending>();
    pending->request = std::move(request);
    pending->callback = std::move(callback);
    pending_.push_back(pending);
    return Handle(pending);
}

std::optional<HttpResponse> FakeHttp::responseTo(const HttpRequest& request) const {
    for (const Rule& rule : rules_) {
        if (request.url.find(rule.urlPart) != std::string::npos) {
            // The search ends here even when the rule gives none, so a hold is not overruled by an
            // older rule that would answer.
            return rule.responder(request);
        }
    }
    return noConnection();
}

}  // namespace whisk
