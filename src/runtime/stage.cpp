#include "runtime/stage.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "runtime/animator.h"
#include "runtime/clip.h"
#include "runtime/drawing/renderer.h"
#include "runtime/library.h"
#include "runtime/pointer.h"
#include "runtime/scheduler.h"

namespace whisk {
namespace {

constexpr Milliseconds tickLength = 1000.0 / Stage::frameRate;
constexpr Milliseconds never = std::numeric_limits<Milliseconds>::infinity();
/// After a change: not in the same frame, which has its own pictures to make, and not at every frame.
constexpr Milliseconds lookAheadDelay = 250;
/// Reading clips takes long, so a new screen's understudies are made over several frames. This is real time;
/// nothing that the game can see depends on it.
constexpr std::chrono::milliseconds timeForUnderstudies{1};

/// Inner clips first, so that a script finds its children on their new frames.
template <class Visit>
void forEachClip(const Node& node, const Visit& visit) {
    for (const auto& child : node.children()) {
        forEachClip(*child, visit);
        if (auto* clip = dynamic_cast<Clip*>(child.get())) {
            visit(*clip);
        }
    }
}

std::vector<std::shared_ptr<Clip>> playingIn(const Node& node) {
    std::vector<std::shared_ptr<Clip>> clips;
    forEachClip(node, [&](Clip& clip) {
        if (clip.playing()) {
            clips.emplace_back(clip.shared_from_this(), &clip);
        }
    });
    return clips;
}

}  // namespace

Stage::Stage(const std::filesystem::path& assets, std::uint64_t seed)
    : random_(seed),
      library_(std::make_unique<Library>(assets)),
      scheduler_(std::make_unique<Scheduler>()),
      animator_(std::make_unique<Animator>()),
      pointer_(std::make_unique<Pointer>(*this)),
      renderer_(std::make_unique<Renderer>()),
      nextTick_(tickLength),
      nextLook_(never) {
    stage_ = this;
    setName("stage");
}

Stage::~Stage() {
    // Quietly, and while the library that the clips came from is still there.
    std::vector<std::shared_ptr<Node>> nodes;
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        child->collectTree(nodes);
    }
    for (const auto& node : nodes) {
        node->stage_ = nullptr;
    }
    children_.clear();
}

Milliseconds Stage::now() const {
    return scheduler_->now();
}

Milliseconds Stage::nextDue() const {
    if (animator_->busy() || !deferred_.empty()) {
        return now();
    }
    const bool tickHasWork =
        !playingIn(*this).empty() || pointer_->movePending_ || ticks_.hasEventListener(tickEvent);
    return std::min({tickHasWork ? nextTick_ : never, scheduler_->nextDue(), nextLook_});
}

void Stage::advanceTo(Milliseconds now) {
    runDeferred();
    scheduler_->advanceTo(now, [this, now](Milliseconds due) {
        runDeferred();
        // After a stall, a timer must still find the tweens where they would have been at its time.
        if (now - due > tickLength) {
            animator_->advanceTo(due);
            runDeferred();
        }
    });
    runDeferred();
    if (isDue(nextTick_, now)) {
        nextTick_ = nextTurn(nextTick_, tickLength, now);
        tick();
    }
    animator_->advanceTo(now);
    runDeferred();
    if (nextLook_ <= now) {
        lookAhead();
    }
}

void Stage::tick() {
    pointer_->deliverPendingMove();
    runDeferred();

    for (const auto& clip : playingIn(*this)) {
        if (clip->stage() == this && clip->playing()) {
            clip->advance();
        }
    }
    ticks_.dispatchEvent(tickEvent);
    runDeferred();
}

void Stage::defer(Callback work) {
    deferred_.push_back(std::move(work));
}

void Stage::runDeferred() {
    while (!deferred_.empty()) {
        for (const Callback& work : std::exchange(deferred_, {})) {
            work();
        }
    }
}

bool Stage::notify(EventType type, Key key) {
    Event event{.type = type, .target = this, .currentTarget = this, .key = key};
    dispatchEvent(event);
    runDeferred();
    return !event.defaultPrevented;
}

std::vector<PixelRect> Stage::draw(const PixelView& target) {
    std::vector<PixelRect> drawn = renderer_->draw(*this, target);
    if (!drawn.empty()) {
        library_->pictures().endFrame(windowRect());
        nextLook_ = std::min(nextLook_, now() + lookAheadDelay);
    }
    return drawn;
}

std::shared_ptr<void> Stage::preload(std::string_view symbol, const Parameters& parameters) {
    if (!renderer_->hasDrawn()) {
        return nullptr;
    }
    const auto clip = library_->makeBare(symbol, parameters);
    renderer_->prepare(*clip, *this);
    preloaded_.push_back(clip);
    return clip;
}

void Stage::lookAhead() {
    for (const auto& child : children_) {
        renderer_->prepare(*child, *this);
    }
    const auto deadline = std::chrono::steady_clock::now() + timeForUnderstudies;
    forEachClip(*this, [&](Clip& clip) {
        clip.visitUnderstudies(deadline, [this](const Node& parent, const Node& understudy) {
            renderer_->prepare(understudy, parent);
        });
    });
    nextLook_ = std::chrono::steady_clock::now() < deadline ? never : nextTick_;

    std::erase_if(preloaded_, [](const auto& clip) { return clip.expired(); });
    for (const auto& clip : preloaded_) {
        renderer_->prepare(*clip.lock(), *this);
    }
}

PixelRect Stage::windowRect() const {
    return renderer_->windowRect();
}

Image Stage::snapshot(int width, int height) {
    Image image = Image::filled(width, height);
    redrawAll();
    Renderer().draw(*this, image.view());
    // The nodes now remember the snapshot, not the window.
    redrawAll();
    // A snapshot is taken to stand in for the stage.
    library_->pictures().dropUnpacked();
    return image;
}

}  // namespace whisk
