// The monkey's own chance, apart from the game's.
#pragma once

#include <iterator>

#include "runtime/random.h"

namespace whisk {

class Dice : public Random {
public:
    using Random::Random;

    bool oneIn(int times) { return between(1, times) == 1; }

    /// From 1 to `limit`, with small numbers far more often than large ones.
    int mostlySmall(int limit) { return between(1, between(1, between(1, limit))); }

    template <class List>
    const auto& pick(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

    template <class T>
    T pick(std::initializer_list<T> list) {
        return list.begin()[between(0, static_cast<int>(list.size()) - 1)];
    }
};

}  // namespace whisk
