/*
 * Builds GET and POST requests and passes them to start(). A missing callback is replaced by one
 * that does nothing, so start() always receives one that can be called.
 */
#include "platform/http.h"

#include "platform/address.h"

namespace whisk {

Handle Http::get(std::string url, HttpCallback callback) {
    if (!callback) {
        callback = [](const HttpResponse&) {};
    }
    return start({.url = std::move(url)}, std::move(callback));
}

Handle Http::post(std::string url, const FormFields& fields, HttpCallback callback) {
    if (!callback) {
        callback = [](const HttpResponse&) {};
    }
    std::string form;
    for (const auto& [name, value] : fields) {
        // Only the first field finds the form empty, as each adds at least "=": a=1 and b=2 become
        // a=1&b=2.
        form += (form.empty() ? "" : "&") + escapeForQuery(name) + "=" + escapeForQuery(value);
    }
    return start({.url = std::move(url), .form = std::move(form)}, std::move(callback));
}

}  // namespace whisk
