// The game's save store. It holds one key for each tab of decorations: 0 locked, 1 unlocked for good.
#pragma once

#include <string>

namespace whisk {

class Store;
class Stores;

/// Missing keys are set to 0.
Store& openSaveStore(Stores& stores);

/// Both digits count from 1.
std::string unlockKey(int screenDigit, int tab);

}  // namespace whisk
