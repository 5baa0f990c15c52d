// The ad wrapper's lines in the debug log.
#pragma once

#include "runtime/log.h"

namespace whisk {

template <class... Args>
void adLog(fmt::format_string<Args...> format, Args&&... args) {
    log::debug("[AdMob] {}", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace whisk
