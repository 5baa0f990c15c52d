// The debug log. Kept behind two functions so that only one file pays for compiling the log library.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace whisk::log {

enum class Level { debug, error };

void write(Level level, std::string_view line);

/// Debug lines reach stderr only when verbose; errors always do.
void setVerbose(bool verbose);

/// Sends every line to `listener` in place of stderr; an empty listener restores stderr.
void redirect(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace whisk::log
