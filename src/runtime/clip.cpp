/*
 * Runs a clip's timeline: each change of frame goes through `enterFrame`, which brings the
 * children into line with the definition's placements and then runs the frame's script. The slots
 * run parallel to the placements and hold the nodes now in place. Scripts may change the frame
 * again in the middle of this, so every entry is numbered and an outer one gives up once a later
 * one has taken over. Separately, nodes due soon are made ahead as understudies, for a visitor to
 * see.
 */
#include "runtime/clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "runtime/artwork/clip_definition.h"
#include "runtime/library.h"

namespace whisk {
namespace {

/// What a clip places within this many frames has its pictures made ahead.
constexpr int framesForeseen = 15;

/// Where a new child goes so as to lie just above `below`; at the bottom when there is none.
std::size_t indexAbove(const Node* below, const Node& parent) {
    // A null `below` matches no child and gives 0; the third child, at 2, gives 3.
    const auto& children = parent.children();
    const auto found = std::ranges::find(children, below, &std::shared_ptr<Node>::get);
    return found == children.end() ? 0 : static_cast<std::size_t>(found - children.begin()) + 1;
}

}  // namespace

Clip::Clip(Library& library, std::shared_ptr<const ClipDefinition> definition)
    : library_(library),
      definition_(std::move(definition)),
      playing_(definition_->play != ClipDefinition::Play::rest) {
    // Children are left to `start`, which `makeNode` calls once the placement has given its name
    // and its own settings, applied over these.
    definition_->settings.applyTo(*this);
}

const std::string& Clip::symbol() const {
    return definition_->symbol;
}

int Clip::totalFrames() const {
    return definition_->frames;
}

// With labels on frames 1 and 10, frame 7 still has the first. Before any label the result is
// empty.
std::string_view Clip::currentLabel() const {
    std::string_view current;
    int latest = 0;
    for (const auto& [label, frame] : definition_->labels) {
        if (frame <= frame_ && frame > latest) {
            current = label;
            latest = frame;
        }
    }
    return current;
}

bool Clip::hasLabel(std::string_view label) const {
    return definition_->labels.contains(label);
}

void Clip::gotoAndStop(int frame) {
    // Stopped before entering, so that a script on the new frame can still set the clip playing.
    stop();
    enterFrame(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    const auto found = definition_->labels.find(label);
    if (found == definition_->labels.end()) {
        throw ArtworkError(fmt::format("'{}' ({}) has no label '{}'", name(), symbol(), label));
    }
    gotoAndStop(found->second);
}

void Clip::gotoAndPlay(int frame) {
    play();
    enterFrame(frame);
}

void Clip::nextFrame() {
    // On the last frame this only stops the clip.
    gotoAndStop(std::min(frame_ + 1, totalFrames()));
}

void Clip::setFrameScript(int frame, Callback script) {
    // A script set for the frame that a running clip is on waits until that frame is entered anew.
    scripts_[frame] = std::move(script);
}

void Clip::start() {
    // Children are placed first, so that bindings find them, and the script of frame 1 runs last,
    // so that one set by a binding is included.
    arrange(*this, definition_->placements, slots_);
    library_.runBindings(*this);
    // A binding that went to another frame has had that frame's script run.
    if (frame_ == 1) {
        runScript();
    }
}

void Clip::advance() {
    const bool loops = definition_->play == ClipDefinition::Play::loop;
    // Of 10 frames, 10 is followed by 1 in a loop; otherwise reaching 10 ends the playing. That is
    // settled before the frame is entered, so its script can overrule it.
    const int next = frame_ < totalFrames() || !loops ? std::min(frame_ + 1, totalFrames()) : 1;
    playing_ = loops || next < totalFrames();
    enterFrame(next);
}

void Clip::enterFrame(int frame) {
    if (frame < 1 || frame > totalFrames()) {
        throw ArtworkError(fmt::format("'{}' ({}) has no frame {}", name(), symbol(), frame));
    }
    // Going to the current frame neither places anything nor runs the script again.
    if (frame == frame_) {
        return;
    }
    // The script may take this clip off the stage.
    const auto self = shared_from_this();
    const int entry = ++entries_;
    frame_ = frame;
    arrange(*this, definition_->placements, slots_);
    // A new child's script that went to another frame has entered that frame in full.
    if (entry == entries_) {
        runScript();
    }
}

void Clip::runScript() {
    if (const auto found = scripts_.find(frame_); found != scripts_.end()) {
        // Copied, because the script may replace itself through `setFrameScript` while it runs.
        const Callback script = found->second;
        script();
    }
}

// Returns false as soon as a script has moved the clip to another frame; callers must then stop
// too, since that later entry has already placed everything.
bool Clip::arrange(Node& parent, const std::vector<Placement>& placements, std::vector<Slot>& slots) {
    const int entry = entries_;
    slots.resize(placements.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].node && !placements[i].frames.contains(frame_)) {
            if (placements[i].masksParent) {
                parent.setMask(nullptr);
            }
            // The slot is emptied, along with those of its children, before the node leaves its
            // parent.
            std::exchange(slots[i], {}).node->removeFromParent();
        }
    }
    const Node* below = nullptr;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        const Placement& placement = placements[i];
        if (slot.node) {
            // The children of a placement follow this clip's frame as well, so nodes that stay are
            // gone through too.
            if (!arrange(*slot.node, placement.children(), slot.children)) {
                return false;
            }
        } else if (placement.frames.contains(frame_)) {
            // Made aside: a script of the new node may take this clip to another frame, whose entry then
            // places all there is.
            Slot made{.node = makeNode(placement)};
            // The number is compared first because the inner call takes the current one as its own
            // and would miss a change made by `makeNode`. Giving up here drops the new node before
            // it was ever added.
            if (entry != entries_ || !arrange(*made.node, placement.children(), made.children)) {
                return false;
            }
            slot.node = std::move(made.node);
            slot.children = std::move(made.children);
            parent.addChildAt(slot.node, indexAbove(below, parent));
            if (placement.masksParent) {
                parent.setMask(slot.node.get());
            }
        } else {
            continue;
        }
        // Posed on every entry, whether the node is new or has stayed. Without keyframes it keeps
        // the pose it has.
        if (!placement.keyframes.empty()) {
            slot.node->setTimelinePose(placement.keyframes.poseAt(frame_));
        }
        // Code may have taken the node elsewhere.
        if (slot.node->parent() == &parent) {
            below = slot.node.get();
        }
    }
    return true;
}

std::shared_ptr<Node> Clip::makeNode(const Placement& placement) {
    std::shared_ptr<Node> node = placement.make();
    // Name and settings come before `start`, whose bindings and scripts may rely on them.
    node->setName(placement.name);
    node->setScenery(placement.name.empty());
    placement.settings.applyTo(*node);
    if (auto* clip = dynamic_cast<Clip*>(node.get())) {
        clip->start();
    }
    return node;
}

void Clip::visitUnderstudies(Deadline deadline, const UnderstudyVisitor& visit) {
    visitUnderstudies(*this, definition_->placements, slots_, deadline, visit);
}

void Clip::visitUnderstudies(const Node& parent, const std::vector<Placement>& placements,
                             std::vector<Slot>& slots, Deadline deadline, const UnderstudyVisitor& visit) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        const Placement& placement = placements[i];
        // On frame 10 the frames from 10 to 25 are asked about. An understudy is dropped once the
        // real node is in place or its frames are out of reach.
        if (slot.node || !placement.frames.meets(frame_, frame_ + framesForeseen)) {
            slot.understudy.reset();
            if (slot.node) {
                visitUnderstudies(*slot.node, placement.children(), slot.children, deadline, visit);
            }
            continue;
        }
        // The deadline limits only the making: those that exist are still visited, and the rest
        // wait for a later call.
        if (!slot.understudy && std::chrono::steady_clock::now() < deadline) {
            // Has to live until the understudy is finished, because `makeNode` starts clips, and
            // that runs bindings.
            const auto bare = library_.withoutBindings();
            slot.understudy = makeUnderstudy(placement);
        }
        if (slot.understudy) {
            visit(parent, *slot.understudy);
        }
    }
}

std::shared_ptr<Node> Clip::makeUnderstudy(const Placement& placement) {
    std::shared_ptr<Node> node = makeNode(placement);
    // Unlike `arrange`, this adds the children of all frames, and no slot records them.
    for (const Placement& child : placement.children()) {
        node->addChild(makeUnderstudy(child));
    }
    return node;
}

}  // namespace whisk
