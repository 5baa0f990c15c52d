// HTTP over libcurl's multi interface: transfers move on only while the game polls.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/http.h"

namespace whisk {

struct HttpLimits {
    Milliseconds time = 30'000;  ///< for a whole request, with its redirects
    std::size_t answerBytes = 16 * 1024 * 1024;
    int redirects = 5;
    std::string authorities;  ///< a PEM file of the only certificates to trust; empty for the system's
};

class CurlHttp : public Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    ~CurlHttp() override;

    void poll() override;
    bool busy() const override { return !transfers_.empty(); }

private:
    struct Multi;
    struct Transfer;

    Handle start(HttpRequest request, HttpCallback callback) override;

    HttpLimits limits_;
    std::unique_ptr<Multi> multi_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
};

}  // namespace whisk
