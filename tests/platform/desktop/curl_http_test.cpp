/*
 * Drives the curl client against real servers on this machine: a plain one that answers through
 * serve, and TLS ones with chosen certificates. Callbacks run from polling and not from get or
 * post, so a test sends its requests and then polls until the client is idle. Failures arrive as a
 * response with an error text and an empty body.
 */
#include "platform/desktop/curl_http.h"

#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "platform/sample/loopback_server.h"
#include "support/real_http.h"
#include "support/tls_server.h"

namespace whisk {
namespace {

constexpr std::size_t byteLimit = 1000;

// The path chooses the answer, and the method counts only when no path matched. Anything else gets
// its own target echoed back, which lets a test see exactly what the client sent. A parameter that
// a path needs must be in the request, since at() throws without it.
ServerAnswer serve(const ServerRequest& request) {
    if (request.path == "/status") {
        return {.status = std::stoi(request.parameters.at("is")), .body = "page"};
    }
    if (request.path == "/redirect") {
        return {.status = 302, .location = request.parameters.at("to")};
    }
    if (request.path == "/loop") {
        return {.status = 302, .location = "/loop"};
    }
    if (request.path == "/bytes") {
        return {.body = std::string(std::stoul(request.parameters.at("count")), '\0')};
    }
    if (request.method == "POST") {
        return {.body = request.parameters.at("a&b") + "|" + request.parameters.at("c")};
    }
    return {.body = request.target};
}

class CurlHttpTest : public testing::Test {
protected:
    LoopbackServer server{serve};
    // Members are destroyed in reverse order, so the client goes while its server still runs.
    CurlHttp http{{.answerBytes = byteLimit}};
};

TEST_F(CurlHttpTest, SendsAddressesAndFormsAsGiven) {
    EXPECT_EQ(fetch(http, server.url() + "index.php?&r=a/b&c=d,e").body, "/index.php?&r=a/b&c=d,e");
    EXPECT_EQ(fetch(http, server.url() + "redirect?to=/there").body, "/there");
    // A body of exactly byteLimit bytes still passes; the next test shows that 1001 is too long.
    EXPECT_EQ(fetch(http, server.url() + "bytes?count=1000").body, std::string(byteLimit, '\0'));

    std::string posted;
    // The & in the name and the + and = in the value would split or change the form if they were
    // sent unescaped.
    http.post(server.url(), {{"a&b", "1 + 1=2"}, {"c", "é"}},
              [&](const auto& response) { posted = response.body; });
    pollUntilIdle(http);
    EXPECT_EQ(posted, "1 + 1=2|é");
}

TEST_F(CurlHttpTest, FailsWithAReasonAndNoBody) {
    // The loop case redirects to itself, so only a limit on redirects ends it. The temporary
    // LoopbackServer is destroyed before the requests start, which leaves an address where a
    // connection fails.
    const std::pair<std::string, std::string> cases[] = {
        {server.url() + "status?is=404", "status 404"},
        {server.url() + "status?is=300", "status 300"},
        {server.url() + "bytes?count=1001", "too long"},
        {server.url() + "loop", "redirects"},
        {server.url() + "redirect?to=ftp://127.0.0.1/", "Unsupported protocol"},
        {"file:///etc/passwd", "Unsupported protocol"},
        {LoopbackServer(serve).url(), "connect"},
        {"", "URL"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpResponse response = fetch(http, url);
        EXPECT_NE(response.error.find(reason), std::string::npos) << url << ": " << response.error;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(CurlHttpTest, SendsNothingToAServerWhoseCertificateIsUnknownExpiredOrForAnotherHost) {
    const struct {
        const char* fault;
        TlsServer::Certificate certificate;
        // Only the unknown certificate is kept from the client. The other two are trusted, so that
        // nothing but the date or the host name can cause the refusal.
        bool trusted = true;
    } cases[] = {
        {.fault = "unknown", .trusted = false},
        {.fault = "expired", .certificate = {.daysLeft = -1}},
        {.fault = "for another host", .certificate = {.host = "example.com"}},
    };
    for (const auto& [fault, certificate, trusted] : cases) {
        const TlsServer secure(certificate);
        CurlHttp client({.authorities = trusted ? secure.certificateFile() : ""});
        EXPECT_THAT(fetch(client, secure.url()).error, testing::HasSubstr("peer certificate")) << fault;
        // The handshake has to fail before any request goes out, so the server counts none.
        EXPECT_EQ(secure.requests(), 0) << fault;
    }
}

TEST_F(CurlHttpTest, FollowsATrustedServersRedirectOnlyOverHttps) {
    const TlsServer secure({});
    CurlHttp client({.authorities = secure.certificateFile()});
    EXPECT_EQ(fetch(client, secure.url() + "?to=" + secure.url()).body, "ok");
    // The fixture's plain server is reachable over http, so it is the step down from https that
    // gets refused here.
    EXPECT_EQ(fetch(client, secure.url() + "?to=" + server.url()).error, "Unsupported protocol");
}

TEST_F(CurlHttpTest, GivesUpOnASilentServer) {
    std::promise<void> release;
    // The handler blocks until the promise is kept. The future is shared so that the lambda
    // holding it can be copied.
    const LoopbackServer silent([released = release.get_future().share()](const ServerRequest&) {
        released.wait();
        return ServerAnswer{};
    });
    CurlHttp impatient({.time = 50});
    EXPECT_EQ(fetch(impatient, silent.url()).error, "Timeout was reached");
    // The server is destroyed before the promise, so without this its handler would still be
    // waiting at that moment.
    release.set_value();
}

TEST_F(CurlHttpTest, ACallbackMayCancelOneRequestAndSendAnother) {
    std::vector<std::string> answers;
    const auto record = [&](const HttpResponse& response) { answers.push_back(response.body); };
    Handle cancelled;
    // These two fail in the same poll.
    http.get("file:///", [&](const HttpResponse&) {
        cancelled.cancel();
        http.get(server.url() + "next", record);
    });
    cancelled = http.get("file:///", record);
    pollUntilIdle(http);
    // The second request had already failed when it was cancelled, yet its callback must stay
    // silent. Only the request sent from inside the first callback reports.
    EXPECT_EQ(answers, std::vector<std::string>{"/next"});
}

}  // namespace
}  // namespace whisk
