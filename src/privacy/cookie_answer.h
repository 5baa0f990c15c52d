// What the consent server says about the cookie bar.
#pragma once

#include <optional>
#include <string_view>

#include "privacy/privacy_bottom_bar.h"

namespace whisk {

struct CookieAnswer {
    bool showBar = false;
    PrivacyBottomBar::Texts texts;
};

/// None unless the text is a JSON object.
std::optional<CookieAnswer> readCookieAnswer(std::string_view json);

}  // namespace whisk
