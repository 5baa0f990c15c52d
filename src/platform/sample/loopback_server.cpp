/*
 * Answers HTTP GET and POST requests on the loopback interface through one handler. The
 * constructor binds a port, composes the server's address, starts a thread and returns once that
 * thread is serving; the destructor stops the server and waits for the thread. On the way, each
 * request is copied into a ServerRequest, and the ServerAnswer that comes back fills the response.
 */
#include "platform/sample/loopback_server.h"

#include <httplib.h>

#include <thread>

#include <fmt/core.h>

namespace whisk {
namespace {

constexpr const char* host = "127.0.0.1";

}  // namespace

struct LoopbackServer::Listener {
    httplib::Server server;
    std::thread thread;
};

LoopbackServer::LoopbackServer(Handler handler, int wishedPort) : listener_(std::make_unique<Listener>()) {
    const auto serve = [this, handler = std::move(handler)](const httplib::Request& request,
                                                            httplib::Response& response) {
        // A name sent twice keeps one value, as the library's multimap goes into a plain map here.
        const ServerAnswer answer = handler({.method = request.method,
                                             .target = request.target,
                                             .path = request.path,
                                             .parameters = {request.params.begin(), request.params.end()},
                                             .baseUrl = url_});
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
        if (!answer.location.empty()) {
            response.set_header("Location", answer.location);
        }
    };
    httplib::Server& server = listener_->server;
    server.Get(".*", serve).Post(".*", serve);
    server.new_task_queue = [] { return new httplib::ThreadPool(1); };
    // A connection kept open would hold the one worker, and delay stopping by seconds.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);

    // The library's own options would let two servers share one port.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // Zero wishes for no port. When the wished one is taken, the system picks another, so callers
    // must read url() and not count on their wish.
    const bool gotWish = wishedPort != 0 && server.bind_to_port(host, wishedPort);
    const int port = gotWish ? wishedPort : server.bind_to_any_port(host);
    if (port < 0) {
        throw std::runtime_error("no free loopback port");
    }
    // Set before the thread starts, because requests read it there.
    url_ = fmt::format("http://{}:{}/", host, port);
    listener_->thread = std::thread([&server] { server.listen_after_bind(); });
    // Stopping has no effect on a server that is not running yet.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // This makes listen_after_bind() return; without it the join would wait for ever.
    listener_->server.stop();
    listener_->thread.join();
}

}  // namespace whisk
