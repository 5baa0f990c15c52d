/*
 * Moves nodes over time, by tweens that change a node's own properties and by transitions that
 * change its transition pose. `start` first settles conflicts with older motions on the same node,
 * then records the state to begin from and queues the motion. `advanceTo` shows each motion that
 * has begun, and drops it once it is over, cancelled or without a node. A motion holds its node
 * weakly, so it does not keep it alive. Lengths arrive in seconds and are turned into
 * milliseconds.
 */
#include "runtime/animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/node.h"
#include "runtime/scheduler.h"

namespace whisk {
namespace {

// Ties one optional target of a tween to the node's accessors. A property's index in `properties`
// is also its index in `TweenMotion::from`.
struct Property {
    std::optional<double> Tween::*target;
    double (*get)(const Node&);
    void (*set)(Node&, double);
};

constexpr std::array<Property, 6> properties{{
    {&Tween::x, [](const Node& node) { return node.x(); }, [](Node& node, double x) { node.setX(x); }},
    {&Tween::y, [](const Node& node) { return node.y(); }, [](Node& node, double y) { node.setY(y); }},
    {&Tween::scaleX, [](const Node& node) { return node.scale().x; },
     [](Node& node, double scale) {
         node.setScale({scale, node.scale().y});
     }},
    {&Tween::scaleY, [](const Node& node) { return node.scale().y; },
     [](Node& node, double scale) {
         node.setScale({node.scale().x, scale});
     }},
    {&Tween::rotation, [](const Node& node) { return node.rotation(); },
     [](Node& node, double degrees) { node.setRotation(degrees); }},
    {&Tween::alpha, [](const Node& node) { return node.alpha(); },
     [](Node& node, double alpha) { node.setAlpha(alpha); }},
}};

bool scales(const Tween& tween) {
    return tween.scaleX || tween.scaleY;
}

// Compares sizes, so signs are dropped: from 0.5 to -2 gives 2. Without a target the scale stays
// at `from`.
double larger(double from, const std::optional<double>& to) {
    return std::max(std::abs(from), std::abs(to.value_or(from)));
}

/// The move, in the parent's coordinates, that puts a node just outside the stage at `startPoint`.
Point flightTo(StartPoint startPoint, const Node& node) {
    const Rect box = node.stageBounds();
    const Point toCentre = stageRect.centre() - box.centre();
    const bool central = startPoint == StartPoint::centre;
    // The entries stand for before, within and behind the stage. A box from 100 to 300 on a stage
    // 800 wide moves by -300 or by 700. The middle entry is 0 except for the centre point, so a
    // node flies in straight from a side.
    const std::array<double, 3> across{-box.right(), central ? toCentre.x : 0, stageRect.width - box.x};
    const std::array<double, 3> down{-box.bottom(), central ? toCentre.y : 0, stageRect.height - box.y};
    // Start points count from 1, row by row: 3 gives index 2, the right column of the top row.
    const auto index = static_cast<std::size_t>(startPoint) - 1;
    const Point onStage{across[index % 3], down[index / 3]};
    const Node* parent = node.parent();
    // Subtracting the converted origin keeps the parent's scale and rotation but drops its
    // position. With a parent at 50 and doubled in size, a move of 100 is 25 - (-25) = 50.
    return parent != nullptr ? parent->fromStage(onStage) - parent->fromStage({}) : onStage;
}

}  // namespace

struct Animator::Motion : Task {
    /// Shows the state `elapsed` after the start, and answers whether that is the end.
    virtual bool show(Node& node, Milliseconds elapsed) = 0;
    /// Takes back what must not outlast the motion, whether it ended or was cancelled.
    virtual void tidy(Node& node) = 0;

    std::weak_ptr<Node> subject;
    Milliseconds startTime = 0;
    Callback onComplete;
};

struct Animator::TweenMotion : Motion {
    bool show(Node& node, Milliseconds elapsed) override {
        const Milliseconds length = tween.seconds * 1000;
        const Milliseconds cycle = length + tween.repeatDelay * 1000;
        // No delay follows the last run: 1 second, a delay of 0.5 and 2 repeats end at 2 * 1500 +
        // 1000 = 4000 ms.
        const bool over = tween.repeat != Tween::forever && isDue(tween.repeat * cycle + length, elapsed);
        // At 1750 ms of that example, run 1 is a quarter through, and yoyo turns this into 0.75.
        // The end counts as run `repeat`, so a yoyo with one repeat ends where it began.
        const double run = over ? tween.repeat : std::floor(elapsed / cycle);
        const double share = over ? 1 : (elapsed - run * cycle) / length;
        const bool back = tween.yoyo && std::fmod(run, 2) == 1;
        const double progress = ease(tween.ease, back ? 1 - share : share);
        for (std::size_t i = 0; i < properties.size(); ++i) {
            if (const auto& target = tween.*properties[i].target) {
                properties[i].set(node, std::lerp(from[i], *target, progress));
            }
        }
        return over;
    }

    void tidy(Node& node) override {
        // A tween that has yielded its scales to a newer one no longer counts as scaling, and so
        // leaves the newer hold alone.
        if (scales(tween)) {
            node.holdRasterScale(std::nullopt);
        }
    }

    // Gives up the properties that `newer` targets and goes on with the rest. With none left the
    // tween stops, and `advanceTo` drops it without calling its completion.
    void yieldTo(const Tween& newer) {
        bool anyLeft = false;
        for (const Property& property : properties) {
            if (newer.*property.target) {
                (tween.*property.target).reset();
            }
            anyLeft = anyLeft || (tween.*property.target).has_value();
        }
        active = active && anyLeft;
    }

    Tween tween;
    std::array<double, properties.size()> from{};
};

struct Animator::TransitionMotion : Motion {
    bool show(Node& node, Milliseconds elapsed) override {
        const Milliseconds length = transition.seconds * 1000;
        const bool over = isDue(length, elapsed);
        const double progress = over ? 1 : ease(transition.ease, elapsed / length);
        setPresence(node, transition.in ? std::lerp(from, 1, progress) : std::lerp(from, 0, progress));
        // Hidden before `tidy` restores full presence, or the node would show again as placed.
        if (over && !transition.in) {
            node.hide();
        }
        return over;
    }

    void tidy(Node& node) override { setPresence(node, 1); }

    /// 1 is the node as placed, 0 is gone. Each effect has its own part of the pose, so they combine.
    void setPresence(Node& node, double presence) {
        shown = presence;
        Pose pose = node.transitionPose();
        switch (transition.effect) {
            case Effect::zoom:
                pose.scale = {presence, presence};
                break;
            case Effect::fly:
                // At presence 0.25 three quarters of the flight remain.
                pose.offset = flight * (1 - presence);
                break;
            case Effect::fade:
                pose.alpha = presence;
                break;
            case Effect::photo:
                pose.flash = 1 - presence;
                break;
        }
        node.setTransitionPose(pose);
    }

    /// Whether `newer` takes this one back along the same way, and so goes on from where it is.
    bool reversedBy(const Transition& newer) const {
        const bool sameWay = transition.effect != Effect::fly || transition.startPoint == newer.startPoint;
        return transition.effect == newer.effect && transition.in != newer.in && sameWay;
    }

    Transition transition;
    Point flight;
    double from = 0;   ///< the presence at the start
    double shown = 0;  ///< the presence last shown
};

template <class Kind>
std::vector<Kind*> Animator::runningOn(const Node& node) const {
    // The pointers belong to `motions_`, so they hold only until a motion is dropped from it. A
    // cancelled motion is still found until then.
    std::vector<Kind*> found;
    for (const auto& motion : motions_) {
        auto* ofKind = dynamic_cast<Kind*>(motion.get());
        if (ofKind != nullptr && motion->subject.lock().get() == &node) {
            found.push_back(ofKind);
        }
    }
    return found;
}

Handle Animator::add(const std::shared_ptr<Motion>& motion, Node& node, Milliseconds now) {
    // Empty for a node that no shared_ptr owns; `advanceTo` then drops the motion unshown.
    motion->subject = node.weak_from_this();
    motion->startTime = now;
    motions_.push_back(motion);
    return Handle(motion);
}

Handle Animator::start(Node& node, Tween tween, Milliseconds now) {
    for (TweenMotion* older : runningOn<TweenMotion>(node)) {
        older->yieldTo(tween);
    }
    if (scales(tween)) {
        node.holdRasterScale(
            Point{larger(node.scale().x, tween.scaleX), larger(node.scale().y, tween.scaleY)});
    }
    auto motion = std::make_shared<TweenMotion>();
    for (std::size_t i = 0; i < properties.size(); ++i) {
        motion->from[i] = properties[i].get(node);
    }
    // Taken out before the tween as a whole is moved away.
    motion->onComplete = std::move(tween.onComplete);
    motion->tween = std::move(tween);
    return add(motion, node, now);
}

Handle Animator::start(Node& node, Transition transition, Milliseconds now) {
    auto motion = std::make_shared<TransitionMotion>();
    motion->from = transition.in ? 0 : 1;
    for (TransitionMotion* older : runningOn<TransitionMotion>(node)) {
        // Different effects in the same direction run side by side; the same effect or the
        // opposite direction ends the older motion.
        if (older->transition.effect == transition.effect || older->transition.in != transition.in) {
            if (older->reversedBy(transition) && older->active) {
                // A fade-in turned back at 0.4 fades out from 0.4 rather than jumping to 1.
                motion->from = older->shown;
            }
            older->tidy(node);
            older->active = false;
            // Without its node the older motion is dropped with no second `tidy`, which would
            // overwrite the new motion's pose with full presence.
            older->subject.reset();
        }
    }
    if (transition.effect == Effect::fly) {
        motion->flight = flightTo(transition.startPoint, node);
    }
    motion->onComplete = std::move(transition.onComplete);
    motion->transition = std::move(transition);
    if (motion->transition.in) {
        node.show();
    }
    // Applied at once, so that a node coming in does not stand at full presence until the next
    // `advanceTo`.
    motion->setPresence(node, motion->from);
    return add(motion, node, now);
}

void Animator::advanceTo(Milliseconds now) {
    // A copy, since a completion may start further motions.
    const auto motions = motions_;
    for (const auto& motion : motions) {
        if (now < motion->startTime) {
            continue;
        }
        const auto node = motion->subject.lock();
        const bool completed = node && motion->active && motion->show(*node, now - motion->startTime);
        if (node && motion->active && !completed) {
            continue;
        }
        motion->active = false;
        // Removed and tidied before the completion runs, so a motion that the completion starts on
        // the same node is not undone.
        std::erase(motions_, motion);
        if (node) {
            motion->tidy(*node);
        }
        // A motion that was cancelled or has lost its node ends without this call.
        if (completed && motion->onComplete) {
            motion->onComplete();
        }
    }
}

}  // namespace whisk
