// What is done to the policy's HTML before it is shown.
#pragma once

#include <string>
#include <string_view>

namespace whisk {

/// Anything shorter than 3000 16-bit characters is taken for an error page.
bool countsAsPolicy(std::string_view text);

/// Drops the page's indentation and line-break tags, and all but its body.
std::string cleanPolicyHtml(std::string html);

}  // namespace whisk
