/*
 * Reduces pictures to the mean colours of small cells and compares those instead of single pixels.
 * Allowed pictures widen a range for each channel of each cell, and a match tolerates a few cells
 * outside their ranges. At least one picture must be allowed before any is matched.
 */
#include "likeness.h"

#include <algorithm>

namespace whisk {
namespace {

constexpr int cellSize = 8;
// Must divide the cell size, so that each cell gets the same 4 by 4 samples that the mean divides
// by.
constexpr int samplePitch = 2;
constexpr int channels = 3;
/// Of 255: the window shows frames between those that were seen.
constexpr int colourTolerance = 12;
/// Far fewer than a hint covers.
constexpr int mostStrayCells = 8;

std::vector<int> meanColours(const Image& picture) {
    // Whole cells only: a strip at the right or bottom that is narrower than a cell is ignored.
    const int columns = picture.width / cellSize;
    const int rows = picture.height / cellSize;
    std::vector<int> sums(static_cast<std::size_t>(columns * rows * channels));
    for (int y = 0; y < rows * cellSize; y += samplePitch) {
        for (int x = 0; x < columns * cellSize; x += samplePitch) {
            const int cell = y / cellSize * columns + x / cellSize;
            const std::uint32_t pixel = picture.at(x, y);
            for (int channel = 0; channel < channels; ++channel) {
                sums[cell * channels + channel] += static_cast<int>(pixel >> (8 * channel) & 0xffU);
            }
        }
    }
    for (int& sum : sums) {
        sum /= (cellSize / samplePitch) * (cellSize / samplePitch);
    }
    return sums;
}

}  // namespace

void Likeness::allow(const Image& picture) {
    const std::vector<int> colours = meanColours(picture);
    // The first picture sets both ends, so the ranges do not start from zero.
    if (lowest_.empty()) {
        lowest_ = highest_ = colours;
    }
    std::ranges::transform(lowest_, colours, lowest_.begin(), std::ranges::min);
    std::ranges::transform(highest_, colours, highest_.begin(), std::ranges::max);
}

bool Likeness::matches(const Image& picture) const {
    const std::vector<int> colours = meanColours(picture);
    int strayCells = 0;
    for (std::size_t cell = 0; cell < colours.size(); cell += channels) {
        bool strays = false;
        for (std::size_t at = cell; at < cell + channels; ++at) {
            // With a range of 100 to 110, values from 88 to 122 pass. One straying channel is
            // enough to count the cell, and more do not count it again.
            strays |=
                colours[at] < lowest_[at] - colourTolerance || colours[at] > highest_[at] + colourTolerance;
        }
        strayCells += strays ? 1 : 0;
    }
    return strayCells <= mostStrayCells;
}

}  // namespace whisk
