/*
 * Turns the expanded elements of a clip into its definition: a timeline and placements, each with
 * settings, keys and a maker for its node. Attributes are taken out as they are read, so what a
 * placement has left is handed on as parameters or reported as unknown. Keys are read at once,
 * while the contents of placements and the definitions of clips wait in closures until first
 * called. These refer to the library, the expander and the source elements, which have to outlive
 * them.
 */
#include "runtime/artwork/clip_reader.h"

#include <algorithm>
#include <cmath>

#include "runtime/artwork/leaf_reader.h"
#include "runtime/clip.h"
#include "runtime/library.h"
#include "runtime/picture.h"

namespace whisk {
namespace {

/// What a clip's definition may say about all its instances.
void readExtent(Attributes& attributes, NodeSettings& settings) {
    settings.box = attributes.rect("box");
    settings.window = attributes.rect("window");
    settings.hidden = attributes.flag("hidden");
    const std::string pointer = attributes.text("pointer").value_or("");
    settings.takesPointer = pointer != "none";
    settings.whole = pointer == "whole";
    if (!pointer.empty() && settings.takesPointer && !settings.whole) {
        throw ArtworkError("'pointer' is 'none' or 'whole'");
    }
}

NodeSettings readSettings(Attributes& attributes) {
    // The common scale multiplies both axes: scale 2 with scaleX 0.5 gives 1 across and 2 down.
    const double scale = attributes.number("scale").value_or(1);
    NodeSettings settings{
        .position = {attributes.number("x").value_or(0), attributes.number("y").value_or(0)},
        .scale =
            Point{attributes.number("scaleX").value_or(1), attributes.number("scaleY").value_or(1)} * scale,
        .rotation = attributes.number("rotate").value_or(0),
        .alpha = attributes.number("alpha").value_or(1),
        .tint = attributes.colour("tint").value_or(white),
        .erasing = attributes.flag("erase")};
    readExtent(attributes, settings);
    return settings;
}

void readKey(Attributes attributes, Keyframes& keyframes) {
    const double frame = Attributes::required(attributes.number("at"), "at");
    const std::string easeName = attributes.text("ease").value_or("inOut");
    const Ease ease = Attributes::required(easeNamed(easeName), "the ease " + easeName);
    // With "at" and "ease" taken out, nothing left means a key that brings every track back to
    // rest.
    if (attributes.empty()) {
        keyframes.addRest(frame, ease);
        return;
    }
    const auto add = [&](Keyframes::Track track, std::optional<double> value,
                         std::optional<double> otherwise = {}) {
        // A track that the key does not name gets no key, and runs on between its other ones.
        if (value || otherwise) {
            keyframes.add(track, frame, value.value_or(otherwise.value_or(0)), ease);
        }
    };
    // Here scale only stands in for an axis that is not given: scale 2 with scaleX 3 gives 3 and
    // 2, where readSettings would give 6 and 2.
    const auto scale = attributes.number("scale");
    add(Keyframes::x, attributes.number("x"));
    add(Keyframes::y, attributes.number("y"));
    add(Keyframes::scaleX, attributes.number("scaleX"), scale);
    add(Keyframes::scaleY, attributes.number("scaleY"), scale);
    add(Keyframes::rotation, attributes.number("rotate"));
    add(Keyframes::alpha, attributes.number("alpha"));
    if (const auto tint = attributes.colour("tint")) {
        add(Keyframes::red, tint->red);
        add(Keyframes::green, tint->green);
        add(Keyframes::blue, tint->blue);
    }
    attributes.expectNoMore();
}

// What is left over is not reported, since a clip's values also hold its parameters.
void readTimeline(Attributes attributes, ClipDefinition& clip) {
    clip.frames = std::max(1, static_cast<int>(std::lround(attributes.number("frames").value_or(1))));
    const std::string play = attributes.text("play").value_or("rest");
    if (play == "loop" || play == "once") {
        clip.play = play == "loop" ? ClipDefinition::Play::loop : ClipDefinition::Play::once;
    } else if (play != "rest") {
        throw ArtworkError("'play' is 'rest', 'once' or 'loop'");
    }
    const std::string labels = attributes.text("labels").value_or("");
    // The items are views into the string above, which has to stay alive. Of two labels with one
    // name, the first is kept.
    for (const std::string_view label : splitList(labels)) {
        const std::size_t colon = label.find(':');
        clip.labels.emplace(label.substr(0, colon), static_cast<int>(readNumber(label.substr(colon + 1))));
    }
    readExtent(attributes, clip.settings);
}

// Scales the box evenly to fit into the size and brings the anchor point to the node's origin. A
// box of 200 by 100 at 0,0 fitted into 100 by 100 gets min(0.5, 1) = 0.5, and "bottom" then shifts
// it by -50,-50.
Transform fittingOf(const Rect& box, const std::optional<Point>& size, const std::string& anchor) {
    const double scale = size ? std::min(size->x / box.width, size->y / box.height) : 1;
    Point origin;
    if (anchor == "centre") {
        origin = box.centre();
    } else if (anchor == "top" || anchor == "bottom") {
        origin = {box.centre().x, anchor == "top" ? box.y : box.bottom()};
    } else if (!anchor.empty()) {
        throw ArtworkError("'anchor' is 'top', 'centre' or 'bottom'");
    }
    return Transform::of(origin * -scale, {scale, scale});
}

std::shared_ptr<Node> makeGroup() {
    return std::make_shared<Node>();
}

bool movesOrMasksParent(const Expanded& element) {
    return element.source->tag == "key" || element.source->tag == "mask";
}

}  // namespace

std::shared_ptr<const ClipDefinition> ClipReader::read(std::string symbol, const Element& clip,
                                                       const SharedEnvironment& environment) const {
    auto definition = std::make_shared<ClipDefinition>();
    definition->symbol = std::move(symbol);
    clip.blame([&] { readTimeline(Attributes(environment->values), *definition); });

    std::vector<Expanded> elements = expander_.childrenOf(clip, environment);
    // The clip's own keys and mask act on a group inside it, which leaves the clip itself to its parent.
    if (std::ranges::any_of(elements, movesOrMasksParent)) {
        adopt(std::move(elements), definition->placements.emplace_back(Placement{.make = makeGroup}));
    } else {
        definition->placements = readPlacements(elements);
    }
    return definition;
}

// Keys go into the parent now; the other elements, masks included, wait in their order until
// children is first called.
void ClipReader::adopt(std::vector<Expanded> elements, Placement& parent) const {
    std::vector<Expanded> unread;
    for (Expanded& element : elements) {
        if (element.source->tag == "key") {
            element.source->blame(
                [&] { readKey(Attributes(std::move(element.attributes)), parent.keyframes); });
        } else {
            unread.push_back(std::move(element));
        }
    }
    // The closure owns the list that it returns by reference, so the reference lasts as long as
    // the closure. Emptying unread marks the work as done; if reading throws, unread is still full
    // and the next call tries again.
    parent.children = [reader = *this, unread = std::move(unread),
                       placements = std::vector<Placement>()]() mutable -> const std::vector<Placement>& {
        if (!unread.empty()) {
            placements = reader.readPlacements(unread);
            unread = std::vector<Expanded>();
        }
        return placements;
    };
}

std::vector<Placement> ClipReader::readPlacements(const std::vector<Expanded>& elements) const {
    std::vector<Placement> placements;
    placements.reserve(elements.size());
    for (const Expanded& element : elements) {
        placements.push_back(element.source->blame([&] { return readPlacement(element); }));
    }
    return placements;
}

Placement ClipReader::readPlacement(const Expanded& element) const {
    const std::string tag(element.source->tag);
    Attributes attributes(element.attributes);
    // Name, settings and frames have to come out first, as the readers of clip, place and picture
    // pass everything left on as parameters.
    Placement placement{.name = attributes.text("name").value_or(""),
                        .settings = readSettings(attributes),
                        .masksParent = tag == "mask"};
    if (const auto frames = attributes.text("on")) {
        placement.frames = FrameSet(*frames);
    }
    // An inner clip has a timeline of its own, so its children are expanded when that clip is
    // read, not here. The empty adopt still provides a children function to call.
    if (tag == "clip") {
        placement.make = readInnerClip(element, attributes);
        adopt({}, placement);
        return placement;
    }

    std::vector<Expanded> content;
    std::vector<Expanded> own;
    for (Expanded& child : expander_.childrenOf(*element.source, element.environment)) {
        // Content goes to the placed clip, while the keys and masks of a place act on the
        // placement itself. With other tags all children are the element's own.
        const bool isContent = tag == "place" && !movesOrMasksParent(child);
        (isContent ? content : own).push_back(std::move(child));
    }
    adopt(std::move(own), placement);
    if (tag == "group" || tag == "mask" || tag == "hit") {
        placement.make = makeGroup;
    } else if (tag == "picture") {
        placement.make = readPicture(attributes);
    } else if (tag == "place") {
        placement.make = readPlace(element, attributes, std::move(content));
    } else {
        placement.make = readLeaf(tag, attributes);
    }
    attributes.expectNoMore();
    return placement;
}

ClipReader::Maker ClipReader::readPicture(Attributes& attributes) const {
    PictureStore& store = library_.pictures();
    const std::string art = Attributes::required(attributes.text("art"), "art");
    const auto size = attributes.pair("fit");
    const std::string anchor = attributes.text("anchor").value_or("");
    // The drawing is fetched while reading, as its box decides the fitting, and the nodes made
    // later share it. By now fit and anchor must be out, or they would count as parameters.
    const auto drawing = store.drawing(art, attributes.takeRest());
    const Transform fitting = fittingOf(drawing->box(), size, anchor);
    return [&store, drawing, fitting] { return std::make_shared<Picture>(store, drawing, fitting); };
}

ClipReader::Maker ClipReader::readPlace(const Expanded& element, Attributes& attributes,
                                        std::vector<Expanded> content) const {
    const std::string symbol = Attributes::required(attributes.text("clip"), "clip");
    // Parameters and content are kept by value, because the expanded element may be gone when the
    // clip is first made.
    return makerOfClip(*element.source,
                       [&library = library_, symbol, given = attributes.takeRest(),
                        content = std::move(content)] { return library.define(symbol, given, content); });
}

ClipReader::Maker ClipReader::readInnerClip(const Expanded& element, Attributes& attributes) const {
    const std::string symbol = attributes.text("symbol").value_or("");
    // The parameters are gathered now, but the body is read only when the clip is first made.
    // Content and call are passed on from the surrounding environment, which becomes the outer
    // one.
    const auto environment = std::make_shared<const Environment>(
        Environment{.values = library_.withParametersOf(symbol, attributes.takeRest()),
                    .outer = element.environment,
                    .content = element.environment->content,
                    .call = element.environment->call});
    return makerOfClip(*element.source, [reader = *this, symbol, source = element.source, environment] {
        return reader.read(symbol, *source, environment);
    });
}

ClipReader::Maker ClipReader::makerOfClip(
    const Element& element, std::function<std::shared_ptr<const ClipDefinition>()> define) const {
    // The first call defines the clip, and later calls make further instances from the same
    // definition. It sits in this closure, so a copy taken before the first call has to define for
    // itself. After a failed define the next call tries again.
    return [&library = library_, &element, define = std::move(define),
            definition = std::shared_ptr<const ClipDefinition>()]() mutable {
        if (!definition) {
            definition = element.blame(define);
        }
        return std::make_shared<Clip>(library, definition);
    };
}

}  // namespace whisk
