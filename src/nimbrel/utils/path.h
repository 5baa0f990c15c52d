// The two kinds of address on the cross-promotion server.
#pragma once

#include <string>
#include <string_view>

#include "platform/address.h"

namespace whisk {

struct Path {
    std::string nimbrelURL;  ///< the server's base address, ending in "/"

    /// What a route follows.
    std::string url() const { return nimbrelURL + "index.php?r="; }
    std::string icon(std::string_view id) const {
        return nimbrelURL + "images/uploads/" + escapeForQuery(id);
    }
};

}  // namespace whisk
