/*
 * Cuts the platform code out of the system's version string and pairs it with the application id,
 * both escaped for the consent server's query.
 */
#include "privacy/platform_privacy.h"

#include "platform/address.h"
#include "platform/system.h"
#include "runtime/log.h"

namespace whisk {

PlatformPrivacy::PlatformPrivacy(const System& system) {
    const SystemInfo info = system.info();
    // "IOS 33,1" gives "IOS"; a text shorter than three letters is kept whole, and an empty one
    // stays empty.
    platformOS_ = info.runtimeVersion.substr(0, 3);
    hasRuntime_ = !info.applicationId.empty();
    applicationID_ = hasRuntime_ ? info.applicationId : "none";
    log::debug("[Platform]   {}, {}, {}, APP_ID:{}", hasRuntime_ ? "APP" : "BARE",
               mobile() ? "MOBILE" : "DESKTOP", platformOS_, applicationID_);
}

bool PlatformPrivacy::mobile() const {
    return platformOS_ != "WIN" && platformOS_ != "MAC" && platformOS_ != "LNX";
}

std::string PlatformPrivacy::query() const {
    return "application_id=" + escapeForQuery(applicationID_) + "&os=" + escapeForQuery(platformOS_);
}

}  // namespace whisk
