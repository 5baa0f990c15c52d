// Collects the log's lines for as long as it lives. One at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace whisk {

class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// Of every level.
    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<std::string>& errors() const { return errors_; }
    /// How many lines hold the text.
    int count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }
    void clear();

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

}  // namespace whisk
