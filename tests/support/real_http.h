// Waits for a real HTTP client, which the game itself only ever polls.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/desktop/curl_http.h"

namespace whisk {

inline void pollUntilIdle(Http& http) {
    while (http.busy()) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

inline HttpResponse fetch(Http& http, const std::string& url) {
    std::optional<HttpResponse> answer;
    http.get(url, [&](const HttpResponse& response) { answer = response; });
    if (answer) {
        throw std::logic_error("answered before the poll: " + url);
    }
    pollUntilIdle(http);
    return answer.value();
}

inline HttpResponse fetch(const std::string& url) {
    CurlHttp http;
    return fetch(http, url);
}

}  // namespace whisk
