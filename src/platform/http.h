// HTTP requests that never block a frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/polled.h"
#include "runtime/task.h"

namespace whisk {

struct HttpRequest {
    std::string url;
    std::optional<std::string> form;  ///< the URL-encoded body of a POST; none for a GET
};

struct HttpResponse {
    std::string body;   ///< text or a picture's bytes; empty after a failure
    std::string error;  ///< why it failed: no connection, a limit passed, a status outside 2xx

    bool ok() const { return error.empty(); }
};

using HttpCallback = std::function<void(const HttpResponse&)>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// The callback runs once, in a later poll, unless the handle is cancelled first: give the handle to
/// `Scope::own`. A request whose answer nobody reads needs neither callback nor owner.
class Http : public Polled {
public:
    Handle get(std::string url, HttpCallback callback = {});
    Handle post(std::string url, const FormFields& fields, HttpCallback callback = {});

protected:
    virtual Handle start(HttpRequest request, HttpCallback callback) = 0;
};

}  // namespace whisk
