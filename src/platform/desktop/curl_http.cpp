/*
 * Runs HTTP requests over one libcurl multi handle. `start` builds a transfer and adds it to that
 * handle, but bytes move only in `poll`, which lets libcurl work, notes the outcome on each
 * finished transfer and then calls back with the response. A transfer whose `active` flag is false
 * gets no callback, and the next `poll` drops it.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>

#include <fmt/core.h>

#include "platform/address.h"

namespace whisk {
namespace {

void chooseAuthorities(CURL* easy, const std::string& file) {
    if (!file.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, file.c_str());
        // Otherwise libcurl's default folder would be trusted beside the given file.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        return;
    }
    // Where the system has both, libcurl parses its whole bundle anew for every connection, which costs two
    // frames. The folder holds the same certificates, and only the one needed is read from it.
    char* folder = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder);
    if (folder != nullptr) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    }
}

}  // namespace

struct CurlHttp::Multi {
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
    }
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;
    ~Multi() {
        curl_multi_cleanup(handle);
        curl_global_cleanup();
    }

    CURLM* handle = nullptr;
};

struct CurlHttp::Transfer : Task {
    Transfer(CURLM* owner, const HttpRequest& request, const HttpLimits& limits);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // libcurl wants an easy handle taken off its multi handle before it is cleaned up. This also
    // breaks off a request that is still running.
    ~Transfer() override {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self);
    HttpResponse takeResponse();

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::size_t byteLimit;
    std::string body;
    // Empty while the request runs; `poll` calls back only once it is set.
    std::optional<CURLcode> result;
    HttpCallback callback;
};

CurlHttp::Transfer::Transfer(CURLM* owner, const HttpRequest& request, const HttpLimits& limits)
    : multi(owner), byteLimit(limits.answerBytes) {
    const bool encrypted = curl_strnequal(request.url.c_str(), "https:", 6) != 0;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began encrypted may not be redirected to plain http, while one that began
    // plain may go either way.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, encrypted ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(limits.redirects));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    chooseAuthorities(easy, limits.authorities);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(limits.time));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a transfer waits for its name look-up to end, in the middle of a frame.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (isLoopbackAddress(request.url)) {
        // A proxy from the environment would carry the sample servers' requests off the machine.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }
    if (request.form) {
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    }
    // A failure to start is kept as a result, so the caller hears of it from `poll` and not from
    // inside `start`.
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        result = CURLE_FAILED_INIT;
    }
}

// libcurl passes 1 and then the count of bytes, so the first number is ignored. With a limit of
// 100 and 90 held, a block of 10 is taken and one of 11 ends the transfer with CURLE_WRITE_ERROR.
std::size_t CurlHttp::Transfer::receive(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.body.size() + size > transfer.byteLimit) {
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.body.append(data, size);
    return size;
}

// Needs `result` to be set, and may be called only once, since it moves the body out.
HttpResponse CurlHttp::Transfer::takeResponse() {
    if (result == CURLE_WRITE_ERROR) {
        return {.error = "the answer is too long"};
    }
    if (result != CURLE_OK) {
        return {.error = curl_easy_strerror(*result)};
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Only the last status after redirects counts: 204 / 100 is 2 and passes, 404 / 100 is 4 and
    // becomes an error.
    if (status / 100 != 2) {
        return {.error = fmt::format("status {}", status)};
    }
    return {.body = std::move(body)};
}

CurlHttp::CurlHttp(HttpLimits limits) : limits_(std::move(limits)), multi_(std::make_unique<Multi>()) {}

// Members go in reverse order, so the list of transfers is released before the multi handle that
// their destructors use.
CurlHttp::~CurlHttp() = default;

Handle CurlHttp::start(HttpRequest request, HttpCallback callback) {
    const auto transfer = std::make_shared<Transfer>(multi_->handle, request, limits_);
    transfer->callback = std::move(callback);
    transfers_.push_back(transfer);
    return Handle(transfer);
}

void CurlHttp::poll() {
    const auto ended = [](const auto& transfer) { return !transfer->active; };
    std::erase_if(transfers_, ended);
    if (transfers_.empty()) {
        return;
    }
    int count = 0;
    curl_multi_perform(multi_->handle, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_->handle, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->result = message->data.result;
    }
    // A copy, since a callback may send the next request.
    for (const auto& transfer : std::vector(transfers_)) {
        // `active` is tested again here because an earlier callback in this same loop may have
        // ended this transfer.
        if (transfer->active && transfer->result) {
            transfer->active = false;
            transfer->callback(transfer->takeResponse());
        }
    }
    std::erase_if(transfers_, ended);
}

}  // namespace whisk
