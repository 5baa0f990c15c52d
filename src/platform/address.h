// What may go into an address, and which addresses the game will use.
#pragma once

#include <string>
#include <string_view>

namespace whisk {

/// Percent-encodes just the bytes that would break or alter a query: "&", "=", "#", "%", "+", the blank,
/// control and non-ASCII bytes. All others go out as they are, since servers expect them so.
std::string escapeForQuery(std::string_view text);

/// Its host is this machine.
bool isLoopbackAddress(std::string_view url);

/// HTTPS, or HTTP that stays on this machine.
bool isSecureAddress(std::string_view url);

/// A web page or an app store's page: all that the game hands to another application.
bool isWebOrStoreAddress(std::string_view url);

}  // namespace whisk
