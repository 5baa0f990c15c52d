/*
 * Resolves a dotted path to a node and one of its members, and reads or sets that member with
 * script values. `walk` goes down to the owner of the last component, then `memberOf` looks the
 * name up among the node's own scripted members, the text of a text field and the display table,
 * in this order. Numbers are bounded on their way into a display property. Reading may pass
 * through any node, while setting passes only through clips and scripted nodes. A path that leads
 * nowhere ends in a Failure.
 */
#include "privacy/script/members.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/clip.h"
#include "runtime/library.h"
#include "runtime/text/text_field.h"

namespace whisk::script {

namespace {

constexpr double longestLength = 8000;  // stage pixels
constexpr double largestScale = 40;

// NaN is tested apart because `clamp` would hand it through; infinity needs no test and ends at
// the limit.
double bounded(const Value& value, double limit) {
    const double number = numberOf(value);
    return std::isnan(number) ? 0 : std::clamp(number, -limit, limit);
}

// Bounds the scale that a node is left with after a new width or height, as a permitted length
// says nothing about the scale it leads to.
void boundScale(Node& node) {
    node.setScale({scaleOf(node.scale().x), scaleOf(node.scale().y)});
}

struct DisplayMember {
    std::string_view name;
    Value (*get)(const Node&);
    void (*set)(Node&, const Value&);
};

// The setters bring a value into range before the node sees it: a rotation of 270 is passed on as
// -90, and an alpha of -0.5 as 0.
constexpr std::array<DisplayMember, 9> displayMembers{{
    {.name = "x",
     .get = [](const Node& node) { return Value(node.x()); },
     .set = [](Node& node, const Value& value) { node.setX(lengthOf(value)); }},
    {.name = "y",
     .get = [](const Node& node) { return Value(node.y()); },
     .set = [](Node& node, const Value& value) { node.setY(lengthOf(value)); }},
    {.name = "scaleX",
     .get = [](const Node& node) { return Value(node.scale().x); },
     .set =
         [](Node& node, const Value& value) {
             node.setScale({scaleOf(value), node.scale().y});
         }},
    {.name = "scaleY",
     .get = [](const Node& node) { return Value(node.scale().y); },
     .set =
         [](Node& node, const Value& value) {
             node.setScale({node.scale().x, scaleOf(value)});
         }},
    {.name = "rotation",
     .get = [](const Node& node) { return Value(node.rotation()); },
     .set = [](Node& node, const Value& value) { node.setRotation(std::remainder(lengthOf(value), 360)); }},
    {.name = "alpha",
     .get = [](const Node& node) { return Value(node.alpha()); },
     .set = [](Node& node, const Value& value) { node.setAlpha(std::max(0.0, bounded(value, 1))); }},
    {.name = "visible",
     .get = [](const Node& node) { return Value(node.visible()); },
     .set = [](Node& node, const Value& value) { node.setVisible(truthOf(value)); }},
    {.name = "width",
     .get = [](const Node& node) { return Value(node.width()); },
     .set =
         [](Node& node, const Value& value) {
             node.setWidth(lengthOf(value));
             boundScale(node);
         }},
    {.name = "height",
     .get = [](const Node& node) { return Value(node.height()); },
     .set =
         [](Node& node, const Value& value) {
             node.setHeight(lengthOf(value));
             boundScale(node);
         }},
}};

/// One with neither `get` nor `set` when the node has none of that name.
Member memberOf(Node& node, std::string_view name) {
    // An own member hides the display member of the same name even where it lacks `get` or `set`,
    // so a node can close one to scripts.
    if (const auto* scripted = dynamic_cast<const ScriptedNode*>(&node)) {
        if (const Member* own = scripted->member(name)) {
            return *own;
        }
    }
    if (auto* field = dynamic_cast<TextField*>(&node); field != nullptr && name == "text") {
        return {.get = [field] { return Value(field->text()); },
                .set = [field](const Value& value) { field->setText(wordsOf(value)); }};
    }
    // The closures refer to the node and to the static table, so the Member may be used only while
    // the node lives.
    for (const auto& display : displayMembers) {
        if (display.name == name) {
            return {.get = [&] { return display.get(node); },
                    .set = [&](const Value& value) { display.set(node, value); }};
        }
    }
    return {};
}

[[noreturn]] void lacks(std::string_view name) {
    throw Failure("no member '" + std::string(name) + "' to use that way");
}

Node* partOf(const Node& node, std::string_view name) {
    // An empty component, as in "a..x", reaches nothing, so the path fails.
    if (name.empty()) {
        return nullptr;
    }
    const auto* scripted = dynamic_cast<const ScriptedNode*>(&node);
    return scripted != nullptr ? scripted->part(name) : node.find(name);
}

/// Text fields and bare pictures are not.
bool isClip(const Node& node) {
    return dynamic_cast<const Clip*>(&node) != nullptr || dynamic_cast<const ScriptedNode*>(&node) != nullptr;
}

/// Walks all components but the last, which it leaves in `path`.
Node& walk(Node& object, std::string_view& path, bool clipsOnly) {
    // For "a.b.x" the loop reaches a, then b, and leaves "x". Without a dot the object itself is
    // returned, unchecked even with `clipsOnly`.
    Node* reached = &object;
    for (auto dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
        const auto name = path.substr(0, dot);
        reached = partOf(*reached, name);
        if (reached == nullptr || (clipsOnly && !isClip(*reached))) {
            lacks(name);
        }
        path.remove_prefix(dot + 1);
    }
    return *reached;
}

/// Digits name a frame number, other words a label. An element has one frame and no labels.
void jump(Node& node, const Value& frame, bool playOn) {
    // Null and the empty text count as 0 here, so they lead to frame 1 and not to a label.
    const bool numbered = !std::isnan(numberOf(frame));
    auto* clip = dynamic_cast<Clip*>(&node);
    if (clip == nullptr) {
        if (!numbered) {
            lacks(textOf(frame));
        }
        return;
    }
    // Callers are promised a Failure, so the clip's own error is turned into one.
    try {
        if (numbered) {
            // With 10 frames, 0 goes to 1 and 25 goes to 10.
            clip->gotoAndStop(std::clamp(wholeOf(frame), 1, clip->totalFrames()));
        } else {
            clip->gotoAndStop(textOf(frame));
        }
    } catch (const ArtworkError& error) {
        throw Failure(error.what());
    }
    if (playOn) {
        clip->play();
    }
}

}  // namespace

const Member* ScriptedNode::member(std::string_view name) const {
    const auto found = members_.find(name);
    return found == members_.end() ? nullptr : &found->second;
}

// The closures keep a reference to the field, so it must live as long as the member is used.
void ScriptedNode::define(std::string_view name, bool& field) {
    define(name, {.get = [&field] { return Value(field); },
                  .set = [&field](const Value& value) { field = truthOf(value); }});
}

// Value has no integer kind, so the field is read as a double; a written 2.9 is stored as 2.
void ScriptedNode::define(std::string_view name, int& field) {
    define(name, {.get = [&field] { return Value(static_cast<double>(field)); },
                  .set = [&field](const Value& value) { field = wholeOf(value); }});
}

Value getNestedObj(Node& object, std::string_view path) {
    Node& owner = walk(object, path, false);
    if (const Member member = memberOf(owner, path); member.get) {
        return member.get();
    }
    // A name with nothing to read may still be a child, which then reads as a fixed text instead
    // of failing.
    if (partOf(owner, path) == nullptr) {
        lacks(path);
    }
    return std::string("[object]");
}

void setNestedObj(Node& object, std::string_view path, const Value& value) {
    // Asked before `walk`, which strips the dots off. A bare "frameS" or "frameP" is looked up as
    // an ordinary member.
    const bool dotted = path.find('.') != std::string_view::npos;
    // A text field on the way stops the walk, so the text of a field called label can be read as
    // "label.text" but set only with the field itself as `object`.
    Node& owner = walk(object, path, true);
    if (dotted && (path == "frameS" || path == "frameP")) {
        jump(owner, value, path == "frameP");
        return;
    }
    const Member member = memberOf(owner, path);
    if (!member.set) {
        lacks(path);
    }
    member.set(value);
}

double lengthOf(const Value& value) {
    return bounded(value, longestLength);
}

double scaleOf(const Value& value) {
    return bounded(value, largestScale);
}

std::string wordsOf(const Value& value) {
    // `textOf` would turn it into the word "null".
    if (!isSet(value)) {
        throw Failure("a text cannot be null");
    }
    return textOf(value);
}

}  // namespace whisk::script
