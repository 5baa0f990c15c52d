/*
 * Tells a real policy from an error page by its length, and strips the HTML down to what the text
 * field is to show.
 */
#include "privacy/policy_text.h"

namespace whisk {

namespace {

constexpr std::size_t MIN_TEXT_LEN = 3000;
constexpr int cleaningPasses = 500;

bool replaceFirst(std::string& text, std::string_view old, std::string_view replacement) {
    const auto at = text.find(old);
    if (at != std::string::npos) {
        text.replace(at, old.size(), replacement);
    }
    return at != std::string::npos;
}

}  // namespace

bool countsAsPolicy(std::string_view text) {
    std::size_t length = 0;
    for (const unsigned char byte : text) {
        const bool continuation = (byte & 0xC0U) == 0x80U;
        const bool beyond16Bits = byte >= 0xF0U;
        if (!continuation) {
            // Counts UTF-16 units: a two-byte "é" adds 1, a four-byte emoji adds 2, and
            // continuation bytes add nothing.
            length += beyond16Bits ? 2 : 1;
        }
    }
    return length >= MIN_TEXT_LEN;
}

std::string cleanPolicyHtml(std::string html) {
    bool changed = true;
    for (int pass = 0; pass < cleaningPasses && changed; ++pass) {
        // Each pass takes out the first match of each pattern, so four spaces need two passes and
        // three leave one. A pass that finds nothing ends the loop early.
        changed = replaceFirst(html, "  ", "");
        changed |= replaceFirst(html, "\t", "");
        changed |= replaceFirst(html, "<br /><br />", "<br />");
        changed |= replaceFirst(html, "<br />", "");
    }
    if (const auto body = html.find("<body>"); body != std::string::npos) {
        html.erase(0, body);
    }
    constexpr std::string_view bodyEnd = "</body>";
    if (const auto end = html.find(bodyEnd); end != std::string::npos) {
        // The closing tag itself is kept.
        html.erase(end + bodyEnd.size());
    }
    return html;
}

}  // namespace whisk
