// An interstitial set of the server, worked out for one screen shape: which pictures go where.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nimbrel/answers/loose_json.h"
#include "runtime/colour.h"
#include "runtime/geometry.h"
#include "runtime/node.h"

namespace whisk {

/// The space in which the server's templates and the more-games list are laid out; it is stretched over the
/// stage.
inline constexpr int DEFAULT_MC_WIDTH = 1280;
inline constexpr int DEFAULT_MC_HEIGHT = 960;
inline constexpr Rect promotionSpace{0, 0, DEFAULT_MC_WIDTH, DEFAULT_MC_HEIGHT};

/// The screen's shape in percent of the design's: 100 for 4:3, 133 for 16:9.
int screenRatioOf(int width, int height);

struct PromotedGame {
    std::string campaignId;
    std::string creativeId;
    std::string gameId;
    std::string marketUrl;
};

/// A picture or a text that a template lays over the promotion.
struct PromotionElement {
    enum class Kind { picture, text };

    Kind kind = Kind::picture;
    Point position;  ///< in the design space
    Point size;      ///< -1 keeps a picture's own size on that axis
    Point scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    std::vector<Filter> filters;

    std::string picture;

    std::string text;
    std::string font;
    std::string align;
    double fontSize = 0;
    Colour colour;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool wordWrap = false;
};

struct Promotion {
    PromotedGame game;
    Rect frame;
    Colour dimColour;
    double dimAlpha = 0;
    // Each the address of a picture, or the name of a built-in one.
    std::string creativePicture;
    std::string framePicture;
    std::string closePicture;
    std::string builtInClosePicture;
    std::optional<double> closeScale;
    Point closeCentre;
    std::vector<PromotionElement> elements;

    /// The first game of the set. None when the set lacks something that the layout needs.
    static std::optional<Promotion> read(const LooseJson& set, int screenRatio);

    /// The frame stands a little beyond it on every side.
    Rect creative() const { return frame.grown(-2); }
};

}  // namespace whisk
