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
constexpr Milliseconds lookAheadDelay = 150;
/// Reading a clip can take milliseconds, so a new screen's understudies are made over several frames.
constexpr int understudiesPerLook = 6;

/// Inner clips first, so that a script finds its children on their new frames.
void collectPlaying(const Node& node, std::vector<std::shared_ptr<Clip>>& clips) {
    for (const auto& child : node.children()) {
        collectPlaying(*child, clips);
        auto* clip = dynamic_cast<Clip*>(child.get());
        if (clip != nullptr && clip->playing()) {
            clips.emplace_back(child, clip);
        }
    }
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
    std::vector<std::shared_ptr<Clip>> playing;
    collectPlaying(*this, playing);
    const bool tickHasWork = !playing.empty() || pointer_->movePending_ || ticks_.hasEventListener(tickEvent);
    return std::min({tickHasWork ? nextTick_ : never, scheduler_->nextDue(), nextLook_});
}

void Stage::advanceTo(Milliseconds now) {
    runDeferred();
    scheduler_->advanceTo(now, [this] { runDeferred(); });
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

    std::vector<std::shared_ptr<Clip>> clips;
    collectPlaying(*this, clips);
    for (const auto& clip : clips) {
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

std::shared_ptr<void> Stage::prepare(std::string_view symbol, const Parameters& parameters) {
    if (!renderer_->hasDrawn()) {
        return nullptr;
    }
    const auto clip = library_->makeBare(symbol, parameters);
    renderer_->prepare(*clip, *this);
    prepared_.push_back(clip);
    return clip;
}

void Stage::lookAhead() {
    for (const auto& child : children_) {
        renderer_->prepare(*child, *this);
    }
    int allowance = understudiesPerLook;
    prepareUnderstudies(*this, allowance);
    nextLook_ = allowance == 0 ? nextTick_ : never;

    std::erase_if(prepared_, [](const auto& clip) { return clip.expired(); });
    for (const auto& clip : prepared_) {
        renderer_->prepare(*clip.lock(), *this);
    }
}

void Stage::prepareUnderstudies(Node& node, int& allowance) {
    if (auto* clip = dynamic_cast<Clip*>(&node)) {
        clip->visitUnderstudies(allowance, [this](const Node& parent, const Node& understudy) {
            renderer_->prepare(understudy, parent);
        });
    }
    for (const auto& child : node.children()) {
        prepareUnderstudies(*child, allowance);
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
    library_->pictures().endFrame(windowRect());
    return image;
}

}  // namespace whisk
