/*
 * Works out an interstitial from the server's set and the screen's shape. Promotion::read places
 * the frame first, because the close button and the extra elements are positioned by percentages
 * of it, and then picks the creative, frame and close pictures by their shapes. Numbers from the
 * template pass through a clamp or a remainder, so odd input ends at a bound or a fallback. A set
 * that lacks a picture or leaves no room for the creative yields nothing.
 */
#include "nimbrel/answers/promotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace whisk {
namespace {

/// Drawing costs what these allow, so a template cannot stall the game with a huge size or blur.
constexpr double maxLength = 4096;
constexpr double maxScale = 8;
constexpr double maxBlur = 64;
constexpr double maxFontSize = 256;
constexpr int maxQuality = 3;
constexpr std::size_t maxElements = 32;
// Counted per element, so one promotion has at most 32 * 4 = 128 filters.
constexpr std::size_t maxFilters = 4;
constexpr std::size_t maxTextBytes = 2000;

/// Up to this shape, which lies between 16:10 and 16:9, a screen gets the narrower built-in pictures.
constexpr int widestNarrowScreen = 123;

// The fallback stands in for a missing or non-numeric value and is clamped as well. With bounds 0
// and 1, "3" gives 1.
double within(const LooseJson& value, double fallback, double low, double high) {
    return std::clamp(value.number().value_or(fallback), low, high);
}

double length(const LooseJson& value) {
    return within(value, 0, -maxLength, maxLength);
}

/// A percentage as a factor.
double share(const LooseJson& value) {
    return within(value, 0, -100 * maxScale, 100 * maxScale) / 100;
}

// The clamp keeps the cast to 32 bits defined. A text such as "0xff0000" is read as hexadecimal,
// while "#ff0000" is no number and gives the fallback.
Colour colour(const LooseJson& value, std::uint32_t fallback = 0) {
    return Colour::rgb(static_cast<std::uint32_t>(within(value, fallback, 0, 0xffffffff)));
}

struct ShapedPicture {
    std::string name;
    double shape = 0;
};

/// Among equally near ones the last wins; when none is near at all, the first.
std::string nearest(const std::vector<ShapedPicture>& pictures, int screenRatio) {
    std::string chosen = pictures.empty() ? "" : pictures.front().name;
    double smallest = 1000;
    // Going backwards with a strict comparison lets the last of equals win: for ratio 120, shapes
    // 110 and 130 are both 10 away, and the second is met first and stays.
    for (auto picture = pictures.rbegin(); picture != pictures.rend(); ++picture) {
        const double gap = std::abs(picture->shape - screenRatio);
        if (gap < smallest) {
            smallest = gap;
            chosen = picture->name;
        }
    }
    return chosen;
}

std::string chooseCreative(const LooseJson& creatives, int screenRatio) {
    std::vector<ShapedPicture> pictures;
    for (const auto& creative : creatives.items()) {
        pictures.push_back({creative["creative_url"].text(), double(creative["ratio"].integer())});
    }
    return nearest(pictures, screenRatio);
}

/// An address carries its shape before its extension, as in "frame177.png".
std::string findNearestRatioJpg(const LooseJson& addresses, int screenRatio) {
    constexpr std::size_t digits = 3;
    constexpr std::size_t ending = digits + 4;
    std::vector<ShapedPicture> pictures;
    for (const auto& item : addresses.items()) {
        const auto address = item.text();
        // In "frame177.png" the last 7 of 12 characters are "177.png", so the digits start at 5. A
        // shorter address must not reach the subtraction, which would wrap around. Where no number
        // stands there, the shape is 0.
        const int shape =
            address.size() < ending ? 0 : integerOf(address.substr(address.size() - ending, digits));
        pictures.push_back({address, double(shape)});
    }
    return nearest(pictures, screenRatio);
}

// A text other than "default" is no list, so it gives an empty name, as a missing choice does, and
// Promotion::read then refuses the set.
std::string choosePicture(const LooseJson& choice, const std::string& builtIn, int screenRatio) {
    return choice.text() == "default" ? builtIn : findNearestRatioJpg(choice, screenRatio);
}

/// How much of the free room lies before the frame.
double alignment(const std::string& align, std::string_view farSide) {
    if (align == "center") {
        return 0.5;
    }
    // Unknown or missing words fall to the near side, left or top.
    return align == farSide ? 1 : 0;
}

Rect placeFrame(const LooseJson& layout) {
    const double width = promotionSpace.width * within(layout["fill_width"], 0, 0, 200) / 100;
    const double height = promotionSpace.height * within(layout["fill_height"], 0, 0, 200) / 100;
    // With `fill_width` 80 the frame is 1024 wide and leaves 256, so "center" puts it at 128.
    // Above 100 the room is negative: at 200 a centred frame starts at -640 and overhangs both
    // sides alike.
    const double left = (promotionSpace.width - width) * alignment(layout["x_align"].text(), "right");
    const double top = (promotionSpace.height - height) * alignment(layout["y_align"].text(), "bottom");
    return {left + length(layout["x_offset"]), top + length(layout["y_offset"]), std::trunc(width),
            std::trunc(height)};
}

// 50 and 50 hit the frame's middle. Numbers below 0 or above 100 lie outside it, and missing ones
// give its top left corner.
Point relativeXY(const Rect& frame, const LooseJson& percentAcross, const LooseJson& percentDown) {
    return {frame.x + frame.width * share(percentAcross), frame.y + frame.height * share(percentDown)};
}

Filter readFilter(const LooseJson& filter, bool glow) {
    const double blur = glow ? 6 : 4;
    // A glow has no distance, so its offset is zero whatever the angle. A shadow without settings
    // falls 4 away at 45 degrees, about 2.8 on each axis.
    const double distance = glow ? 0 : within(filter["distance"], 4, -maxBlur, maxBlur);
    const double angle = std::fmod(filter["angle"].number().value_or(45), 360) * std::numbers::pi / 180;
    return {.colour = colour(filter["color"], glow ? 0xff0000 : 0),
            .alpha = within(filter["alpha"], 1, 0, 1),
            .blur = {within(filter["blurX"], blur, 0, maxBlur), within(filter["blurY"], blur, 0, maxBlur)},
            .offset = {distance * std::cos(angle), distance * std::sin(angle)},
            .strength = within(filter["strength"], glow ? 2 : 1, 0, 255),
            .quality = int(within(filter["quality"], 1, 0, maxQuality)),
            .inner = filter["inner"].truthy(),
            .knockout = glow && filter["knockout"].truthy()};
}

std::vector<Filter> readFilters(const LooseJson& list) {
    std::vector<Filter> filters;
    for (const auto& filter : list.items()) {
        const auto type = filter["type"].text();
        // Other types are passed over without using up one of the places.
        if ((type == "glow" || type == "shadow") && filters.size() < maxFilters) {
            filters.push_back(readFilter(filter, type == "glow"));
        }
    }
    return filters;
}

PromotionElement readElement(const LooseJson& element, PromotionElement::Kind kind, const Rect& frame) {
    // A text without a size has the box that any new field has.
    const double side = kind == PromotionElement::Kind::text ? 100 : 0;
    // The element's own offset is added to a percentage of the frame: x 10 and xi 50, in a frame
    // at 128 that is 1024 wide, give 10 + 128 + 512 = 650.
    const Point own{length(element["x"]), length(element["y"])};
    // Visibility tests for presence first, because an absent value is not truthy, yet an element
    // shows unless told otherwise.
    return {.kind = kind,
            .position = own + relativeXY(frame, element["xi"], element["yi"]),
            .size = {within(element["width"], side, -1, maxLength),
                     within(element["height"], side, -1, maxLength)},
            .scale = {within(element["scaleX"], 1, -maxScale, maxScale),
                      within(element["scaleY"], 1, -maxScale, maxScale)},
            .rotation = std::fmod(element["rotation"].number().value_or(0), 360),
            .alpha = within(element["alpha"], 1, 0, 1),
            .visible = !element["visible"].present() || element["visible"].truthy(),
            .filters = readFilters(element["filtersArr"]),
            .picture = element["bmd"].text(),
            .text = element["text"].text().substr(0, maxTextBytes),
            .font = element["font"].text(),
            .align = element["align"].text(),
            .fontSize = within(element["size"], 12, 1, maxFontSize),
            .colour = colour(element[element["color"].present() ? "color" : "textColor"]),
            .bold = element["bold"].truthy(),
            .italic = element["italic"].truthy(),
            .underline = element["underline"].truthy(),
            .wordWrap = element["wordWrap"].truthy()};
}

std::vector<PromotionElement> readElements(const LooseJson& list, const Rect& frame) {
    using Kind = PromotionElement::Kind;
    std::vector<PromotionElement> elements;
    for (const auto& element : list.items()) {
        const auto type = element["type"].text();
        if ((type == "bmp" || type == "txt") && elements.size() < maxElements) {
            elements.push_back(readElement(element, type == "bmp" ? Kind::picture : Kind::text, frame));
        }
    }
    return elements;
}

}  // namespace

int screenRatioOf(int width, int height) {
    // In whole numbers, so that 16:10 is 120 and not a hair below.
    constexpr int percentOfSquare = 100 * DEFAULT_MC_HEIGHT / DEFAULT_MC_WIDTH;
    // percentOfSquare is 75, so 1920 by 1080 gives 144000 / 1080 = 133, cut to a whole number.
    // Without a height the design's own 100 stands in.
    return height > 0 ? percentOfSquare * width / height : 100;
}

std::optional<Promotion> Promotion::read(const LooseJson& set, int screenRatio) {
    const auto games = set["games"].items();
    if (games.empty()) {
        return std::nullopt;
    }
    const auto& game = games.front();
    const auto layout = set["frame_template"];
    const auto frame = placeFrame(layout);
    // A ratio of 133 takes the "177" pictures, and 120 takes the "150" ones.
    const std::string shape = screenRatio > widestNarrowScreen ? "177" : "150";
    // share() gives 0 for a missing or unreadable percentage, so these leave the scale unset, just
    // as 0 and negative ones do.
    const double closeScale = share(layout["btn_close_scale"]);

    Promotion promotion{
        .game = {.campaignId = game["campaign_id"].text(),
                 .creativeId = game["interstitial_creative_id"].text(),
                 .gameId = game["game_id"].text(),
                 .marketUrl = game["market_url"].text()},
        .frame = frame,
        .dimColour = colour(layout["bg_color"]),
        .dimAlpha = within(layout["bg_alpha"], 0, 0, 100) / 100,
        .creativePicture = chooseCreative(game["creative_set"], screenRatio),
        .framePicture = choosePicture(layout["pic_frame"], "frame_default_" + shape, screenRatio),
        .closePicture = choosePicture(layout["pic_btn_close"], "close_default_" + shape, screenRatio),
        .builtInClosePicture = "close_default_" + shape,
        .closeScale = closeScale > 0 ? std::optional(closeScale) : std::nullopt,
        .closeCentre = relativeXY(frame, layout["btn_close_x"], layout["btn_close_y"]),
        .elements = readElements(layout["additional_elements"], frame)};

    // A missing layout ends here too: its fills are 0, so the frame has no area, and its picture
    // choices give empty names.
    if (promotion.creative().empty() || promotion.creativePicture.empty() || promotion.framePicture.empty() ||
        promotion.closePicture.empty()) {
        return std::nullopt;
    }
    return promotion;
}

}  // namespace whisk
