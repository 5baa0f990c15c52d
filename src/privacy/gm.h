// Colour, geometry and chance functions for the consent popups. Colours are 0xRRGGBB; angles are degrees.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "runtime/random.h"

namespace whisk {
class Node;
}

namespace whisk::GM {

struct Hsv {
    double hue = 0;         ///< 0 to 360
    double saturation = 0;  ///< 0 to 1
    double value = 0;       ///< 0 to 1
};

// Tints multiply: white artwork takes the colour exactly. A second one replaces the first.

void setColorHex(Node& mc, std::uint32_t col);
void setColor(Node& mc, int red, int green, int blue);
void setRandomColor(Node& mc, Random& random);
/// The multiplier for a channel of 0 to 255, to two decimals.
double colorHex(double channel);

std::array<int, 3> HEXtoRGB(std::uint32_t rgb);
std::uint32_t RGBToHEX(int red, int green, int blue);
Hsv RGBtoHSV(std::uint32_t rgb);
/// Black for a hue outside 0 to 360.
std::array<int, 3> HSVtoRGB(const Hsv& colour);

/// Halfway along the shorter way round the circle.
int midHueColor(double from, double to);
/// One easing step along the shorter way round the circle.
int rotationF(double from, double to);
/// One easing step of a tint; gives the colour reached.
std::uint32_t updCol(Node& mc, std::uint32_t colNow, std::uint32_t colNeed);
/// What comes of mixing `colNeed` into `colNow`.
std::uint32_t middleCol(std::uint32_t colNow, std::uint32_t colNeed);

/// The distance along the axes.
int pdis2(double x1, double y1, double x2, double y2);
int pdis(double x1, double y1, double x2, double y2);
/// 0 is right, 90 up, 180 left, 270 down.
int pdir(double x1, double y1, double x2, double y2);

/// Whether the pointer is on the node's shape or, without `byShape`, in its bounding box.
bool hitM(Node* spr, bool byShape = true);
/// One step of a fade, growing by `scl`; each answers whether it is over.
bool fadeIn(Node& spr, double num, double scl = 0);
bool fadeOut(Node& spr, double num, double scl = 0);

/// `choices` must not be empty.
template <class T>
T choose(Random& random, std::initializer_list<T> choices) {
    return choices.begin()[random.between(0, static_cast<int>(choices.size()) - 1)];
}

template <class T>
void shuffle(Random& random, std::vector<T>& items) {
    constexpr int swaps = 20;
    const int last = static_cast<int>(items.size()) - 1;
    for (int swap = 0; swap < swaps && last >= 0; ++swap) {
        T& one = items[random.between(0, last)];
        std::swap(one, items[random.between(0, last)]);
    }
}

}  // namespace whisk::GM
