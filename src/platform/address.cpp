/*
 * Escapes text for queries and judges addresses by scheme and host. The three address checks go
 * through originOf, which has libcurl parse the text, and an address that it cannot parse fails
 * them all.
 */
#include "platform/address.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include <fmt/core.h>

namespace whisk {
namespace {

constexpr std::array<std::string_view, 7> linkSchemes{"http",      "https", "market",     "itms",
                                                      "itms-apps", "amzn",  "samsungapps"};

struct Origin {
    std::string scheme;
    std::string host;
};

std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    // curl allocates the text, so curl_free must release it after the return value has copied it.
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text != nullptr ? text : "";
}

/// Read by the library that makes the requests, so that the two cannot disagree about the host.
std::optional<Origin> originOf(std::string_view address) {
    // c_str() would end at a zero byte, so curl would judge a shorter address than the caller
    // holds.
    if (address.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    const std::string text(address);
    // Without this flag curl refuses schemes that it cannot fetch itself, such as "market".
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    return Origin{.scheme = partOf(url.get(), CURLUPART_SCHEME), .host = partOf(url.get(), CURLUPART_HOST)};
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

}  // namespace

std::string escapeForQuery(std::string_view text) {
    constexpr std::string_view reserved = "&=#%+";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // Needs the unsigned byte, as char may be signed. "a b&c" becomes "a%20b%26c".
        if (byte <= ' ' || byte > '~' || reserved.find(character) != std::string_view::npos) {
            escaped += fmt::format("%{:02X}", byte);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

bool isLoopbackAddress(std::string_view url) {
    const auto origin = originOf(url);
    return origin && isLoopback(origin->host);
}

bool isSecureAddress(std::string_view url) {
    const auto origin = originOf(url);
    return origin && (origin->scheme == "https" || (origin->scheme == "http" && isLoopback(origin->host)));
}

bool isWebOrStoreAddress(std::string_view url) {
    const auto origin = originOf(url);
    return origin && std::find(linkSchemes.begin(), linkSchemes.end(), origin->scheme) != linkSchemes.end();
}

}  // namespace whisk
