/*
 * Passes web and store addresses on to the platform's `launch`; others are logged in escaped form
 * and refused.
 */
#include "platform/system.h"

#include "platform/address.h"
#include "runtime/log.h"

namespace whisk {

bool System::openLink(std::string_view url) {
    if (!isWebOrStoreAddress(url)) {
        log::debug("[System] not a web or store address, so not opened: {}", escapeForQuery(url));
        return false;
    }
    return launch(std::string(url));
}

}  // namespace whisk
