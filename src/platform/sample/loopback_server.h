// A small HTTP server on a free loopback port, for the sample servers and for tests.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace whisk {

struct ServerRequest {
    std::string method;
    std::string target;                             ///< path and query as they were sent
    std::string path;                               ///< begins with "/"
    std::map<std::string, std::string> parameters;  ///< of the query and of a posted form, decoded
    std::string baseUrl;                            ///< the server's own, for links in the answer
};

struct ServerAnswer {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    std::string location;  ///< for a redirect
};

/// Serves from construction to destruction. Declare it after whatever its handler uses.
class LoopbackServer {
public:
    /// Runs on the server's own thread, for one request at a time. If it throws, the answer is 500.
    using Handler = std::function<ServerAnswer(const ServerRequest&)>;

    /// Takes `wishedPort` if it is free, else any. Throws std::runtime_error when no port is to be had.
    explicit LoopbackServer(Handler handler, int wishedPort = 0);
    ~LoopbackServer();

    /// Ends in "/".
    const std::string& url() const { return url_; }

private:
    struct Listener;

    std::string url_;
    std::unique_ptr<Listener> listener_;
};

}  // namespace whisk
