#pragma once

#include <stdexcept>

namespace whisk {

/// A clip or picture is missing or broken. The message names it, with file and line where there is one.
class ArtworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace whisk
