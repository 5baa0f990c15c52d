// Keeps identifiers and tokens out of the log.
#pragma once

#include <optional>
#include <string>

namespace whisk {

/// "***" and the last four characters; nothing at all of a secret that short, and "null" for none.
inline std::string masked(const std::optional<std::string>& secret) {
    constexpr std::size_t shown = 4;
    if (!secret) {
        return "null";
    }
    if (secret->empty()) {
        return {};
    }
    return secret->size() > shown ? "***" + secret->substr(secret->size() - shown) : "***";
}

}  // namespace whisk
