/*
 * Takes over the log's output while the object lives and keeps a copy of each line, with errors in
 * a second list as well.
 */
#include "support/log_capture.h"

#include <algorithm>

#include "runtime/log.h"

namespace whisk {

LogCapture::LogCapture() {
    // The callback holds `this`, so the destructor has to replace it before the lists go.
    log::redirect([this](log::Level level, std::string_view line) {
        lines_.emplace_back(line);
        if (level == log::Level::error) {
            errors_.emplace_back(line);
        }
    });
}

LogCapture::~LogCapture() {
    log::redirect({});
}

int LogCapture::count(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    // Counts lines, not occurrences.
    return int(std::count_if(lines_.begin(), lines_.end(), holdsText));
}

void LogCapture::clear() {
    lines_.clear();
    errors_.clear();
}

}  // namespace whisk
