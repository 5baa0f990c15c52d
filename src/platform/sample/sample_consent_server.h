// A consent server on loopback that answers from the files in assets/consent and keeps no reports.
#pragma once

#include "platform/sample/loopback_server.h"

namespace whisk {

class Files;

class SampleConsentServer {
public:
    explicit SampleConsentServer(Files& files);

    const std::string& url() const { return server_.url(); }

private:
    ServerAnswer answer(const ServerRequest& request) const;

    // Read beforehand, since the server's thread may not touch the device's files.
    std::string script_;
    std::string policy_;
    std::string cookieBar_;
    LoopbackServer server_;
};

}  // namespace whisk
