#pragma once

#include <map>
#include <string>

namespace whisk {

/// The values that vary a picture, a clip or a template, by name.
using Parameters = std::map<std::string, std::string, std::less<>>;

}  // namespace whisk
