// What the sample cross-promotion server answers: every route, with a dozen invented games that are marked as
// samples. It keeps nothing that it is told.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/sample/loopback_server.h"

namespace whisk {

class Sheets;

class SamplePromotionSite {
public:
    /// `stamp` dates the games' entries: a client keeps its cached links until it meets a later one. Nothing
    /// is read or drawn before it is asked for.
    SamplePromotionSite(std::filesystem::path assets, std::string stamp);
    ~SamplePromotionSite();

    /// It shares nothing with the game, so it may run on the server's thread.
    ServerAnswer answer(const ServerRequest& request);

private:
    ServerAnswer route(const std::string& name, const std::string& baseUrl);
    ServerAnswer picture(const std::string& id);

    std::filesystem::path assets_;
    std::string stamp_;
    std::unique_ptr<Sheets> sheets_;
    std::size_t campaignsSent_ = 0;
    std::size_t promotionsSent_ = 0;
};

/// The site on a loopback port.
class SamplePromotionServer {
public:
    explicit SamplePromotionServer(const std::filesystem::path& assets);

    const std::string& url() const { return server_.url(); }

private:
    SamplePromotionSite site_;
    LoopbackServer server_;
};

}  // namespace whisk
