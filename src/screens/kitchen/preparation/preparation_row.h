// One screen of a preparation chain, as a row of its recipe's table. Items go by the number in their
// instance name, `item1` onwards, and are offered in that order.
#pragma once

#include <memory>
#include <vector>

#include "screens/kitchen/step_clip.h"
#include "shell/label.h"

namespace whisk {

class PreparationScreen;
struct PreparationRow;

/// What a clip calls from a stop frame.
enum class CallBack {
    step,   ///< the step clip `bowl` has ended a segment
    inner,  ///< a clip inside the step clip or inside an item has
};

/// A clip that calls back at once from each of its stop frames. A segment is its stop frame and its cues.
StepClip<CallBack> stepClip(std::string_view symbol, const std::vector<ClipTiming::Span>& segments,
                            CallBack callBack = CallBack::step);

/// The slides between the step of one item and the next offer.
struct ItemChange {
    int after = 0;
    std::vector<int> leave;   ///< together
    std::vector<int> arrive;  ///< one after another
    bool leaveFirst = false;  ///< else the first arrives while the others leave
};

/// An item that is offered again as long as the step clip has stopped on `bound` or before it.
struct RepeatedItem {
    int item = 0;
    int bound = 0;
};

using PreparationMaker = std::unique_ptr<PreparationScreen> (*)(GameRoot&, const PreparationRow&);

template <class Rules>
std::unique_ptr<PreparationScreen> rulesOf(GameRoot& root, const PreparationRow& row) {
    return std::make_unique<Rules>(root, row);
}

struct PreparationRow {
    Label label = Label::startup;  ///< also the name of the screen's clip
    PreparationMaker rules = nullptr;
    std::vector<int> opening;     ///< slide in one after another, before the first offer
    std::vector<int> tallItems;   ///< the hand stands higher above these
    double handOffset = 0;        ///< of the hand from the step clip during a carry, in x
    std::vector<int> byProxy;     ///< stay in place, while `obj` is carried
    bool proxyShowsItem = false;  ///< `obj` has a frame for each item
    RepeatedItem repeated;
    std::vector<ItemChange> changes;
    int lastItem = 0;  ///< the screen ends after its step; 0 leaves the end to the rules
    Sound endSound = Sound::effects;
    Label next = Label::startup;
    StepClips<CallBack> clips;
};

}  // namespace whisk
