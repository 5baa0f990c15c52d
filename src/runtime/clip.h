// A node with a timeline: numbered frames, counted from 1, on which the artwork places its children and
// to which code attaches scripts. Clips come from the Library.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/node.h"

namespace whisk {

struct ClipDefinition;
struct Placement;
class Library;

class Clip : public Node {
public:
    Clip(Library& library, std::shared_ptr<const ClipDefinition> definition);

    /// The name of the clip in the artwork, as against the instance name of this one.
    const std::string& symbol() const;
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// The last label at or before the current frame; empty when there is none.
    std::string_view currentLabel() const;
    bool hasLabel(std::string_view label) const;
    bool playing() const { return playing_; }

    Clip& clip(std::string_view path) const { return child<Clip>(path); }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    /// A frame or label that the clip lacks is an ArtworkError. Going to the current frame does not enter
    /// it anew.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    /// One frame on, and rest; on the last frame it stays.
    void nextFrame();

    /// Runs each time the frame is entered, after the children of that frame are in place.
    void setFrameScript(int frame, Callback script);

    /// Makes an object that lives as long as this clip: the code behind a symbol.
    template <class T, class... Args>
    T& attach(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        attached_.push_back(object);
        return *object;
    }

private:
    friend class Library;
    friend class Stage;

    /// The node that stands for a placement while the clip is on one of that placement's frames.
    struct Slot {
        std::shared_ptr<Node> node;
        std::vector<Slot> children;
        /// Shortly before those frames: the same node without code and off the stage, to get pictures for.
        std::shared_ptr<Node> understudy;
    };
    using Deadline = std::chrono::steady_clock::time_point;
    using UnderstudyVisitor = std::function<void(const Node& parent, const Node& understudy)>;

    /// False when a new child's script took this clip to another frame, whose entry has arranged it anew.
    bool arrange(Node& parent, const std::vector<Placement>& placements, std::vector<Slot>& slots);
    static std::shared_ptr<Node> makeNode(const Placement& placement);
    static std::shared_ptr<Node> makeUnderstudy(const Placement& placement);
    /// Makes no new ones after the deadline.
    void visitUnderstudies(Deadline deadline, const UnderstudyVisitor& visit);
    void visitUnderstudies(const Node& parent, const std::vector<Placement>& placements,
                           std::vector<Slot>& slots, Deadline deadline, const UnderstudyVisitor& visit);
    void start();
    void advance();
    void enterFrame(int frame);
    void runScript();

    Library& library_;
    std::shared_ptr<const ClipDefinition> definition_;
    std::vector<Slot> slots_;
    std::map<int, Callback> scripts_;
    std::vector<std::shared_ptr<void>> attached_;
    int frame_ = 1;
    /// Counts the frames entered, so that an entry that a child's script has overtaken goes no further.
    int entries_ = 0;
    bool playing_ = false;
};

}  // namespace whisk
