// Which platform and which application this is, as the consent server is told.
#pragma once

#include <string>

namespace whisk {

class System;

class PlatformPrivacy {
public:
    explicit PlatformPrivacy(const System& system);

    /// Three letters, such as "IOS".
    const std::string& platformOS() const { return platformOS_; }
    /// "none" without the application runtime.
    const std::string& applicationID() const { return applicationID_; }
    bool mobile() const;

    /// Both as the pairs of a query.
    std::string query() const;

private:
    std::string platformOS_;
    std::string applicationID_;
    bool hasRuntime_;
};

}  // namespace whisk
