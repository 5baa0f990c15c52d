#include "privacy/gm.h"

#include <algorithm>
#include <cmath>

#include "runtime/pointer.h"
#include "runtime/stage.h"

namespace whisk::GM {

namespace {

constexpr std::uint32_t blackBits = 0x000000;
constexpr std::uint32_t whiteBits = 0xFFFFFF;

void setMultiplier(Node& node, const Colour& multiplier) {
    node.setColourTransform({.multiplier = multiplier, .offset = node.colourTransform().offset});
}

/// From -180 to 180.
double shorterWay(double from, double to) {
    const double turn = std::fmod(to - from, 360);
    if (std::abs(turn) <= 180) {
        return turn;
    }
    return turn - std::copysign(360, turn);
}

/// Cut to whole degrees, from 0 to 359.
int onCircle(double degrees) {
    return (static_cast<int>(degrees) % 360 + 360) % 360;
}

std::uint32_t bitsOf(const Hsv& colour) {
    const auto [red, green, blue] = HSVtoRGB(colour);
    return RGBToHEX(red, green, blue);
}

void grow(Node& node, double step) {
    if (step != 0) {
        node.setScale(node.scale().y + step);
    }
}

}  // namespace

void setColorHex(Node& mc, std::uint32_t col) {
    const auto [red, green, blue] = HEXtoRGB(col);
    setColor(mc, red, green, blue);
}

void setColor(Node& mc, int red, int green, int blue) {
    setMultiplier(mc, {colorHex(red), colorHex(green), colorHex(blue)});
}

void setRandomColor(Node& mc, Random& random) {
    const auto channel = [&random] { return colorHex(70 + 205 * random.next()); };
    setMultiplier(mc, {channel(), channel(), channel()});
}

double colorHex(double channel) {
    return std::round(channel * 100 / 255) / 100;
}

std::array<int, 3> HEXtoRGB(std::uint32_t rgb) {
    return {static_cast<int>((rgb >> 16U) & 255U), static_cast<int>((rgb >> 8U) & 255U),
            static_cast<int>(rgb & 255U)};
}

std::uint32_t RGBToHEX(int red, int green, int blue) {
    return static_cast<std::uint32_t>((red << 16) | (green << 8) | blue);
}

Hsv RGBtoHSV(std::uint32_t rgb) {
    const auto [red, green, blue] = Colour::rgb(rgb);
    const double largest = std::max({red, green, blue});
    const double chroma = largest - std::min({red, green, blue});
    if (chroma == 0) {
        return {.value = largest};
    }
    double sector = 4 + (red - green) / chroma;
    if (red == largest) {
        sector = (green - blue) / chroma;
    } else if (green == largest) {
        sector = 2 + (blue - red) / chroma;
    }
    return {.hue = 60 * (sector < 0 ? sector + 6 : sector), .saturation = chroma / largest, .value = largest};
}

std::array<int, 3> HSVtoRGB(const Hsv& colour) {
    const auto [hue, saturation, value] = colour;
    if (!(hue >= 0 && hue < 360)) {
        return {};
    }
    const double sector = std::floor(hue / 60);
    const double into = hue / 60 - sector;
    const double low = value * (1 - saturation);
    const double falling = value * (1 - saturation * into);
    const double rising = value * (1 - (1 - into) * saturation);
    const std::array<Colour, 6> sectors{{{value, rising, low},
                                         {falling, value, low},
                                         {low, value, rising},
                                         {low, falling, value},
                                         {rising, low, value},
                                         {value, low, falling}}};
    const auto [red, green, blue] = sectors.at(static_cast<std::size_t>(sector));
    return {static_cast<int>(red * 255), static_cast<int>(green * 255), static_cast<int>(blue * 255)};
}

int midHueColor(double from, double to) {
    return onCircle(from + shorterWay(from, to) / 2);
}

int rotationF(double from, double to) {
    double step = shorterWay(from, to);
    if (std::abs(step) > 1) {
        step = 0.1 * step + std::copysign(2, step);
    }
    return onCircle(from + step);
}

std::uint32_t updCol(Node& mc, std::uint32_t colNow, std::uint32_t colNeed) {
    const Hsv now = RGBtoHSV(colNow);
    const Hsv need = RGBtoHSV(colNeed);
    const auto reached = bitsOf({.hue = static_cast<double>(rotationF(now.hue, need.hue)),
                                 .saturation = std::lerp(now.saturation, need.saturation, 0.1),
                                 .value = std::lerp(now.value, need.value, 0.1)});
    setColorHex(mc, reached);
    return reached;
}

std::uint32_t middleCol(std::uint32_t colNow, std::uint32_t colNeed) {
    const Hsv now = RGBtoHSV(colNow);
    const Hsv need = RGBtoHSV(colNeed);
    if (colNow == whiteBits) {
        return bitsOf(need);
    }
    if (colNeed == blackBits || colNeed == whiteBits) {
        return bitsOf({.hue = now.hue,
                       .saturation = std::lerp(now.saturation, need.saturation, 1.0 / 3),
                       .value = std::lerp(now.value, need.value, 0.5)});
    }
    return bitsOf({.hue = static_cast<double>(midHueColor(now.hue, need.hue)),
                   .saturation = std::lerp(now.saturation, need.saturation, 0.5),
                   .value = std::lerp(now.value, need.value, 0.25)});
}

int pdis2(double x1, double y1, double x2, double y2) {
    return static_cast<int>(std::abs(x2 - x1) + std::abs(y2 - y1));
}

int pdis(double x1, double y1, double x2, double y2) {
    return static_cast<int>(distance({x1, y1}, {x2, y2}));
}

int pdir(double x1, double y1, double x2, double y2) {
    // A little over 180 / pi, so that right angles still come out whole when the fraction is cut.
    constexpr double degreesPerRadian = 57.32;
    const int clockwise = static_cast<int>(std::atan2(y2 - y1, x2 - x1) * degreesPerRadian);
    return clockwise > 0 ? 360 - clockwise : -clockwise;
}

bool hitM(Node* spr, bool byShape) {
    if (spr == nullptr || spr->stage() == nullptr) {
        return false;
    }
    const Point pointer = spr->stage()->pointer().position();
    if (!byShape) {
        return spr->stageBounds().contains(pointer);
    }
    return spr->targetAt(spr->parent() != nullptr ? spr->parent()->fromStage(pointer) : pointer) != nullptr;
}

bool fadeIn(Node& spr, double num, double scl) {
    spr.show();
    spr.setAlpha(std::min(spr.alpha() + num, 1.0));
    grow(spr, scl);
    return spr.alpha() == 1;
}

bool fadeOut(Node& spr, double num, double scl) {
    const double alpha = spr.alpha() - num;
    spr.setAlpha(std::max(alpha, 0.0));
    if (alpha < 0) {
        spr.hide();
    }
    grow(spr, scl);
    return spr.alpha() == 0;
}

}  // namespace whisk::GM
