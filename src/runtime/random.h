// The game's one source of chance: the same seed gives the same run on every machine.
#pragma once

#include <cstdint>

namespace whisk {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    double next() {
        // SplitMix64: the standard distributions differ from one library to the next.
        std::uint64_t bits = (state_ += 0x9e3779b97f4a7c15U);
        bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
        bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
        return static_cast<double>((bits ^ (bits >> 31U)) >> 11U) * 0x1p-53;
    }

    /// Uniform among the whole numbers from `low` to `high`, both included.
    int between(int low, int high) { return low + static_cast<int>(next() * (high - low + 1)); }

private:
    std::uint64_t state_;
};

}  // namespace whisk
