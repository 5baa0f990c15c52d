/*
 * Indexes the clips and templates of every clip file below the assets, then makes clips from that
 * index by symbol. Making a clip first looks for a living definition with the same symbol and
 * parameters, and otherwise has one read from the indexed element. Definitions are held weakly
 * here, so they last only while something else uses them. The index points into the files kept in
 * `files_`, so these must stay as long as it does.
 */
#include "runtime/library.h"

#include <utility>

#include "runtime/artwork/clip_reader.h"

namespace whisk {

// The expander's lookup captures `this`, so the library must stay at its address while the
// expander is in use.
Library::Library(const std::filesystem::path& assets)
    : pictures_(assets), expander_([this](std::string_view name) { return findTemplate(name); }) {
    for (const auto& file : filesBelow(assets / "clips", ".xml")) {
        addClipFile(file);
    }
}

void Library::addClipFile(const std::filesystem::path& file) {
    for (const Element& element : files_.emplace_back(file).root().children) {
        const std::string name(element.attribute("name"));
        if (element.tag == "template") {
            // Templates of the same name are all let in; `findTemplate` complains only when such a
            // name is asked for. A second clip of a name fails at once.
            templates_.emplace(name, &element);
        } else if (element.tag == "clip") {
            if (const auto [first, isNew] = clips_.emplace(name, &element); !isNew) {
                throw ArtworkError(element.place() + ": '" + name + "' is also at " + first->second->place());
            }
        } else if (element.tag != "let") {
            throw ArtworkError(element.place() + ": <" + std::string(element.tag) +
                               "> cannot stand at the top of a file");
        }
    }
}

std::shared_ptr<Clip> Library::make(std::string_view symbol, const Parameters& parameters) {
    std::erase_if(definitions_, [](const auto& entry) { return entry.second.expired(); });
    // A new key gets an empty entry, which counts as expired, so new and outlived definitions
    // alike go to `define`. Should that throw, the empty entry is swept out by the next call.
    auto& known = definitions_[{std::string(symbol), parameters}];
    const auto definition = known.expired() ? define(symbol, parameters, {}) : known.lock();
    known = definition;
    auto clip = std::make_shared<Clip>(*this, definition);
    clip->setName(std::string(symbol));
    clip->start();
    return clip;
}

std::shared_ptr<Clip> Library::makeBare(std::string_view symbol, const Parameters& parameters) {
    // Never read, but it must live until `make` has returned: its end puts the bindings back, also
    // after an exception.
    const auto bare = withoutBindings();
    return make(symbol, parameters);
}

// The pointer owns no memory; its deleter restores the flag to what it was. When two are nested,
// the inner one puts back true and the outer one false, so they must end in reverse order, and
// before the library does.
std::shared_ptr<void> Library::withoutBindings() {
    return {&bare_, [before = std::exchange(bare_, true)](bool* bare) { *bare = before; }};
}

Clip& Library::addClip(Node& parent, std::string_view symbol, const Parameters& parameters) {
    const auto clip = make(symbol, parameters);
    parent.addChild(clip);
    // The local pointer ends here, so the reference is good only while another owner keeps the
    // clip.
    return *clip;
}

std::shared_ptr<Picture> Library::picture(std::string_view name, const Parameters& parameters) {
    return std::make_shared<Picture>(pictures_, pictures_.drawing(name, parameters));
}

// Replaces the symbol's whole earlier set. Definitions are keyed by the parameters given to
// `make`, before these are mixed in, so without the clearing the old ones would still be found.
// Definitions already in use are left as they are.
void Library::setParameters(std::string_view symbol, Parameters parameters) {
    parameters_[std::string(symbol)] = std::move(parameters);
    definitions_.clear();
}

std::vector<std::string> Library::clipNames() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& entry : clips_) {
        names.push_back(entry.first);
    }
    return names;
}

Handle Library::bind(std::string_view symbol, std::function<void(Clip&)> setUp) {
    std::erase_if(bindings_, [](const auto& binding) { return !binding->active; });
    auto binding = std::make_shared<Binding>();
    binding->symbol = symbol;
    binding->setUp = std::move(setUp);
    bindings_.push_back(binding);
    return Handle(binding);
}

void Library::runBindings(Clip& clip) const {
    // Gathered first, since a set-up may bind further symbols.
    std::vector<std::shared_ptr<Binding>> matching;
    // Set-ups run in the order in which they were bound, and none while `bare_` is set.
    for (const auto& binding : bindings_) {
        if (!bare_ && binding->active && binding->symbol == clip.symbol()) {
            matching.push_back(binding);
        }
    }
    for (const auto& binding : matching) {
        binding->setUp(clip);
    }
}

Parameters Library::withParametersOf(std::string_view symbol, Parameters given) const {
    if (const auto found = parameters_.find(symbol); found != parameters_.end()) {
        // Inserting leaves keys that are already there, so what the caller gives wins: a=1 with a
        // standing a=2, b=3 becomes a=1, b=3.
        given.insert(found->second.begin(), found->second.end());
    }
    return given;
}

std::shared_ptr<const ClipDefinition> Library::define(std::string_view symbol, const Parameters& given,
                                                      std::vector<Expanded> content) {
    const auto found = clips_.find(symbol);
    if (found == clips_.end()) {
        throw ArtworkError("there is no clip '" + std::string(symbol) + "'");
    }
    const Element& clip = *found->second;
    // The name comes from the index, which outlasts the caller's view of it.
    return ClipReader(*this, expander_)
        .read(found->first, clip, enter(clip, withParametersOf(symbol, given), std::move(content)));
}

const Element* Library::findTemplate(std::string_view name) const {
    const auto [first, end] = templates_.equal_range(name);
    if (first == end) {
        return nullptr;
    }
    // Any second entry makes the name ambiguous, and the message names the first two places. An
    // unknown name gives null instead, leaving that case to the caller.
    if (const auto second = std::next(first); second != end) {
        throw ArtworkError("the template '" + first->first + "' is at " + first->second->place() +
                           " and at " + second->second->place());
    }
    return first->second;
}

}  // namespace whisk
