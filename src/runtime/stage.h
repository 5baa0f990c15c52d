// The top of the display tree, and the runtime's clockwork: time, the pointer and drawing.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "runtime/artwork/parameters.h"
#include "runtime/image.h"
#include "runtime/node.h"
#include "runtime/random.h"

namespace whisk {

class Animator;
class Library;
class Pointer;
class Renderer;
class Scheduler;

/// Make it with `std::make_shared`. It must outlive every Scope and clip made for it.
class Stage : public Node {
public:
    /// Ticks a second.
    static constexpr int frameRate = 30;

    Stage(const std::filesystem::path& assets, std::uint64_t seed);
    ~Stage() override;

    Library& library() { return *library_; }
    Random& random() { return random_; }
    /// Raw input goes in here.
    Pointer& pointer() { return *pointer_; }
    Milliseconds now() const;

    /// One frame's work: due timers, a tick when one is due, then tweens and transitions.
    void advanceTo(Milliseconds now);
    /// When `advanceTo` next has work; `now()` while a tween or transition runs.
    Milliseconds nextDue() const;
    /// Runs `work` as soon as the input event, timer or tick under way is over.
    void defer(Callback work);
    /// Sends one of the application's notifications and answers whether its default action may follow.
    bool notify(EventType type, Key key = Key::none);

    /// Draws what changed since the last call, the stage stretched over `target`, and says where it drew.
    std::vector<PixelRect> draw(const PixelView& target);
    /// Has the pictures of a clip that is likely to be shown made in the background, and keeps them for as
    /// long as the answer is kept. Does nothing while there is no window.
    [[nodiscard]] std::shared_ptr<void> preload(std::string_view symbol, const Parameters& parameters = {});
    /// Makes the next `draw` draw everything, for a target that has lost its pixels.
    void redrawAll() { invalidate(); }
    /// The size of the last target; 1280 by 768 before the first.
    PixelRect windowRect() const;
    /// The whole stage as it stands, in an opaque image.
    Image snapshot(int width, int height);

private:
    friend class Pointer;
    friend class Scope;

    static constexpr EventType tickEvent = "tick";

    void tick();
    void runDeferred();
    /// Has the pictures made that may soon show: the hidden ones, those of the clips' next frames, and those
    /// of the preloaded clips.
    void lookAhead();

    Random random_;
    std::unique_ptr<Library> library_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Animator> animator_;
    std::unique_ptr<Pointer> pointer_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::weak_ptr<Node>> preloaded_;
    EventDispatcher ticks_;
    std::vector<Callback> deferred_;
    Milliseconds nextTick_;
    Milliseconds nextLook_;
};

}  // namespace whisk
