// The command line, and the TOML file that may hold the same settings.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/desktop/sdl_window.h"
#include "platform/service_settings.h"

namespace whisk {

struct Settings {
    std::optional<WindowSize> window;  ///< none for the full screen
    bool verbose = false;
    ServiceSettings services;
};

/// What to print in place of playing: the help or the version (code 0), or one line on a mistake (code 2).
struct EarlyExit {
    int code = 0;
    std::string text;
};

/// `arguments` does not hold the program's name. The command line wins over the file.
std::variant<Settings, EarlyExit> readSettings(const std::vector<std::string>& arguments);

}  // namespace whisk
