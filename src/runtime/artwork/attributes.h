// Takes typed values out of an element's attributes, so that what is left is parameters, or a mistake.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "runtime/artwork/error.h"
#include "runtime/artwork/parameters.h"
#include "runtime/artwork/values.h"

namespace whisk {

class Attributes {
public:
    explicit Attributes(Parameters values) : values_(std::move(values)) {}

    /// An empty attribute counts as none, so that a template can hand on a parameter that was not given.
    std::optional<std::string> text(const char* name) {
        const auto found = values_.find(std::string_view(name));
        if (found == values_.end()) {
            return std::nullopt;
        }
        std::string value = std::move(values_.extract(found).mapped());
        return value.empty() ? std::nullopt : std::optional(std::move(value));
    }
    std::optional<double> number(const char* name) { return read(name, readNumber); }
    std::optional<Colour> colour(const char* name) { return read(name, readColour); }
    std::optional<Rect> rect(const char* name) { return read(name, readRect); }
    std::optional<Point> pair(const char* name) { return read(name, readPair); }
    bool flag(const char* name) { return read(name, readFlag).value_or(false); }

    template <class T>
    static T required(std::optional<T> value, const std::string& name) {
        if (!value) {
            throw ArtworkError("'" + name + "' is missing");
        }
        return *std::move(value);
    }

    bool empty() const { return values_.empty(); }
    Parameters takeRest() { return std::exchange(values_, {}); }
    void expectNoMore() const {
        if (!values_.empty()) {
            throw ArtworkError("unknown attribute '" + values_.begin()->first + "'");
        }
    }

private:
    template <class T>
    std::optional<T> read(const char* name, T (*reader)(std::string_view)) {
        const auto value = text(name);
        return value ? std::optional(reader(*value)) : std::nullopt;
    }

    Parameters values_;
};

}  // namespace whisk
