// Which class stands behind each kind of element in a popup script.
#pragma once

#include <memory>
#include <string_view>

#include "privacy/elements/nim_ef.h"

namespace whisk {

/// None for an unknown kind.
std::shared_ptr<NimEf> makeElmClass(std::string_view kind, const ElementContext& context);

}  // namespace whisk
