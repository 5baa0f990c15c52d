/*
 * Turns frame lists into ranges that can be tested for overlap, blends a pose for a frame from
 * sorted keys, and writes settings onto a node. Keys stay ordered by track and frame as they are
 * added, which lets the blending get by with one pass.
 */
#include "runtime/artwork/clip_definition.h"

#include <algorithm>
#include <cmath>

#include "runtime/artwork/values.h"

namespace whisk {
namespace {

// In the order of Keyframes::Track, whose values index it.
constexpr std::array<double, Keyframes::trackCount> restValues{0, 0, 1, 1, 0, 1, 1, 1, 1};

}  // namespace

FrameSet::FrameSet(std::string_view list) {
    ranges_.clear();
    for (const std::string_view item : splitList(list, " ,\t\r\n")) {
        // Searching from the second character keeps a leading minus as a sign; "20-" leaves the
        // end at infinity.
        const std::size_t dash = item.find('-', 1);
        Range range{.first = std::round(readNumber(item.substr(0, dash)))};
        if (dash == std::string_view::npos) {
            range.last = range.first;
        } else if (dash + 1 < item.size()) {
            range.last = std::round(readNumber(item.substr(dash + 1)));
        }
        ranges_.push_back(range);
    }
}

bool FrameSet::meets(int first, int last) const {
    return std::ranges::any_of(
        ranges_, [&](const Range& range) { return last >= range.first && first <= range.last; });
}

void Keyframes::add(Track track, double frame, double value, Ease ease) {
    // A key goes behind others on its frame, so two at frame 10 make a jump: poses run up to the
    // first and hold the second from 10 on.
    const auto after = std::ranges::upper_bound(
        keys_, std::pair(track, frame), {}, [](const Key& key) { return std::pair(key.track, key.frame); });
    keys_.insert(after, {track, frame, value, ease});
}

void Keyframes::addRest(double frame, Ease ease) {
    for (std::size_t track = 0; track < restValues.size(); ++track) {
        add(static_cast<Track>(track), frame, restValues[track], ease);
    }
}

Pose Keyframes::poseAt(int frame) const {
    auto values = restValues;
    const Key* previous = nullptr;
    for (const Key& key : keys_) {
        // A track's first key also holds for the frames before it.
        if (previous == nullptr || previous->track != key.track || key.frame <= frame) {
            values[key.track] = key.value;
        } else if (previous->frame <= frame) {
            // The ease is the arriving key's. Frame 6 between keys at 1 and 11 has a share of 5 /
            // 10 = 0.5.
            const double share = (frame - previous->frame) / (key.frame - previous->frame);
            values[key.track] = std::lerp(previous->value, key.value, ease(key.ease, share));
        }
        previous = &key;
    }
    return {.offset = {values[x], values[y]},
            .scale = {values[scaleX], values[scaleY]},
            .rotation = values[rotation],
            .alpha = values[alpha],
            .tint = {values[red], values[green], values[blue]}};
}

void NodeSettings::applyTo(Node& node) const {
    node.setPosition(position);
    node.setScale(scale);
    node.setRotation(rotation);
    node.setAlpha(alpha);
    node.setColourTransform({.multiplier = tint});
    node.setErasing(erasing);
    // A placed clip has had its own file's say on these; the placement only adds to it.
    if (box) {
        node.setBox(box);
    }
    if (window) {
        node.setWindow(window);
    }
    if (hidden) {
        node.hide();
    }
    if (!takesPointer) {
        node.setPointerEnabled(false);
    }
    if (whole) {
        node.setPointerChildren(false);
    }
}

}  // namespace whisk
