// A clip as its file describes it, with all parameters and templates worked out.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ease.h"
#include "runtime/node.h"

namespace whisk {

/// The frames on which something stands.
class FrameSet {
public:
    FrameSet() = default;
    /// From a list such as "2-9 14 20-".
    explicit FrameSet(std::string_view list);

    bool contains(int frame) const { return meets(frame, frame); }
    bool meets(int first, int last) const;

private:
    struct Range {
        double first = 1;
        double last = std::numeric_limits<double>::infinity();
    };
    std::vector<Range> ranges_{Range{}};
};

/// How a pose changes over the frames: each of its numbers runs from key to key on its own.
class Keyframes {
public:
    enum Track { x, y, scaleX, scaleY, rotation, alpha, red, green, blue, trackCount };

    void add(Track track, double frame, double value, Ease ease);
    /// A key of the unchanged pose on every track.
    void addRest(double frame, Ease ease);
    bool empty() const { return keys_.empty(); }
    Pose poseAt(int frame) const;

private:
    struct Key {
        Track track;
        double frame;
        double value;
        Ease ease;
    };
    std::vector<Key> keys_;  ///< by track, then by frame
};

/// What any element of a clip file may say about its node.
struct NodeSettings {
    Point position;
    Point scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    Colour tint = white;
    std::optional<Rect> box;
    std::optional<Rect> window;
    bool hidden = false;
    bool takesPointer = true;
    bool whole = false;
    bool erasing = false;

    void applyTo(Node& node) const;
};

struct Placement {
    std::string name;
    FrameSet frames;
    NodeSettings settings;
    Keyframes keyframes;
    bool masksParent = false;
    std::function<std::shared_ptr<Node>()> make;
    /// Gives what stands inside it, on the same timeline. That is read at the first call, which spreads the
    /// reading of a long clip over its playing.
    std::function<const std::vector<Placement>&()> children;
};

struct ClipDefinition {
    enum class Play { rest, once, loop };

    std::string symbol;
    int frames = 1;
    Play play = Play::rest;
    std::map<std::string, int, std::less<>> labels;
    NodeSettings settings;
    std::vector<Placement> placements;
};

}  // namespace whisk
