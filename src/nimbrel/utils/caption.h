// How the client's views write their few words.
#pragma once

#include "services/localization/string_tables.h"

namespace whisk {

/// In the player's language, in capitals, on one line.
inline void writeCaption(TextField& field, TextKey key) {
    LocNIMBREL::instance().locText(field, key, {.maxLine = 1, .toCase = TextCase::caseUp});
}

}  // namespace whisk
