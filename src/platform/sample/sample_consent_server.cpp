/*
 * Serves the consent script, the policy page and the cookie bar from texts read at construction. A
 * file that cannot be read becomes an empty body, still with status 200; other paths get 404.
 */
#include "platform/sample/sample_consent_server.h"

#include "platform/files.h"

namespace whisk {

SampleConsentServer::SampleConsentServer(Files& files)
    : script_(files.read(Folder::install, "consent/popups.txt").value_or("")),
      policy_(files.read(Folder::install, "consent/policy.html").value_or("")),
      cookieBar_(files.read(Folder::install, "consent/cookie-bar.json").value_or("")),
      server_([this](const ServerRequest& request) { return answer(request); }) {}

ServerAnswer SampleConsentServer::answer(const ServerRequest& request) const {
    if (request.path == "/consent.php") {
        // Script requests and reports share this path; only the former carry an application_id.
        // Reports are dropped.
        const bool isReport = !request.parameters.contains("application_id");
        return {.body = isReport ? "ok" : script_};
    }
    if (request.path == "/privacy.mobile.html") {
        return {.contentType = "text/html; charset=utf-8", .body = policy_};
    }
    if (request.path == "/cookie.privacy.php") {
        return {.contentType = "application/json", .body = cookieBar_};
    }
    return {.status = 404};
}

}  // namespace whisk
