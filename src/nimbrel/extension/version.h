// The version of the device plug-in's wrapper, in its device build.
#pragma once

#include <string_view>

namespace whisk::extension {

struct Version {
    static constexpr std::string_view VERSION = "1.1.129";
};

}  // namespace whisk::extension
