/*
 * Stores an element's command lists and hands them to the command runner. The press list is sent
 * from here, while the tick list is merely kept for CtrlEU to fetch and run on its ticks.
 */
#include "privacy/elements/nim_ef.h"

#include <algorithm>

#include "runtime/clip.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace whisk {

using script::Value;

namespace {

// An unset value becomes an empty list, so assigning one removes the commands.
std::string listOf(const Value& value) {
    return script::isSet(value) ? script::textOf(value) : "";
}

}  // namespace

NimEf::NimEf(const ElementContext& context) : context_(context), scope_(context.stage) {
    define("clicked", clicked_);
    // Runs on assignment and is not stored. It bypasses react, so a Failure is not caught here and
    // there is no check for a stranded popup while one is still being built.
    define("onStart", {.set = [this](const Value& list) { context_.commands.parseCmdList(listOf(list)); }});
    define("onPress", {.set = [this](const Value& list) { setOnPress(listOf(list)); }});
    define("onEf", {.get = [this] { return tickList_.empty() ? Value() : Value(tickList_); },
                    .set = [this](const Value& list) { setOnEf(listOf(list)); }});
    scope_.listen(*this, events::press, this, &NimEf::pressed);
}

void NimEf::setOnPress(std::string list) {
    pressList_ = std::move(list);
    setButtonMode(!pressList_.empty());
}

bool NimEf::reacts() const {
    const auto partReacts = [](const std::shared_ptr<Node>& node) {
        // Children may also be artwork clips, which carry no commands, hence the checked cast.
        const auto* element = dynamic_cast<const NimEf*>(node.get());
        return element != nullptr && element->reacts();
    };
    return !pressList_.empty() || !tickList_.empty() || std::ranges::any_of(children(), partReacts);
}

Clip& NimEf::addArtwork(std::string_view symbol) {
    const auto clip = context_.stage.library().make(symbol);
    clip->setName("mc");
    addChild(clip);
    return *clip;
}

void NimEf::onButton(Node& button, Callback action) {
    button.makeButton();
    scope_.listen(button, events::press, [action = std::move(action)](Event&) { action(); });
}

void NimEf::pressed() {
    // Set before the commands run, so that they can already read it as true.
    clicked_ = true;
    if (!pressList_.empty()) {
        // Keep this last: a goto in the list may take this element down.
        context_.commands.react(pressList_);
    }
}

}  // namespace whisk
