/*
 * Opens the save store and writes a 0 for each unlock key it lacks, so an unlock from an earlier
 * run survives.
 */
#include "shell/save_store.h"

#include <fmt/core.h>

#include "platform/stores.h"
#include "shell/label.h"

namespace whisk {

Store& openSaveStore(Stores& stores) {
    Store& store = stores.open("Tambrelle");
    for (int screenDigit = 1; screenDigit <= recipeCount; ++screenDigit) {
        // Screen 1 has one tab fewer: its last key is icon_lock15, while a later screen runs to,
        // say, icon_lock26.
        const int tabs = screenDigit == 1 ? 5 : 6;
        for (int tab = 1; tab <= tabs; ++tab) {
            if (const std::string key = unlockKey(screenDigit, tab); !store.number(key)) {
                store.setNumber(key, 0);
            }
        }
    }
    return store;
}

std::string unlockKey(int screenDigit, int tab) {
    return fmt::format("icon_lock{}{}", screenDigit, tab);
}

}  // namespace whisk
