// Reads JSON that nobody vouches for: a member may be missing or of any type, and numbers may come as texts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace whisk {

/// One value of a parsed document, or an absent one. Nothing here fails.
class LooseJson {
public:
    /// Each entry of a list costs a download or a node, so a list ends here.
    static constexpr std::size_t maxItems = 256;

    /// Absent when the text is not JSON, or nests deeper than any real answer does.
    static LooseJson parse(std::string_view text);

    /// False for null too.
    bool present() const;
    bool isObject() const;
    bool isArray() const;
    /// False for false, 0, the empty text and an absent value.
    bool truthy() const;

    LooseJson operator[](std::string_view key) const;
    /// Empty for anything but an array.
    std::vector<LooseJson> items() const;

    /// Always finite; none for what is neither a number, a flag nor a numeric text.
    std::optional<double> number() const;
    /// Cut to a whole number; 0 for what is no number.
    std::int32_t integer() const;
    /// A number or flag as its text; empty for a list, a record or an absent value.
    std::string text() const;
    /// The value as JSON text.
    std::string dump() const;

private:
    LooseJson inside(const nlohmann::json& part) const;

    std::shared_ptr<const nlohmann::json> value_;  ///< keeps its whole document alive
};

/// The whole part of a numeric text; 0 for any other text.
std::int32_t integerOf(std::string_view text);

}  // namespace whisk
