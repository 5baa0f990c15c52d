// The client's own key-value store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/stores.h"

namespace whisk {

class Data {
public:
    explicit Data(Stores& stores) : store_(stores.open("NimBrel_data")) {}

    /// A failed write is ignored.
    void save(std::string_view name, std::string_view value) {
        store_.setText(name, value);
        store_.flush();
    }
    /// None when the key was never set.
    std::optional<std::string> load(std::string_view name) const { return store_.text(name); }

private:
    Store& store_;
};

}  // namespace whisk
