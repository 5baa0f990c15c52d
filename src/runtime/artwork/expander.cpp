/*
 * Turns the children of an artwork element into a flat list of ordinary elements with their
 * formulas worked out. `enter` sets up the names of a definition, and `childrenOf` walks the
 * children with them, replacing control elements by what they yield. Names live in a chain of
 * shared environments. An element put out keeps its environment, so that its own children can be
 * expanded later. Sources are plain pointers, so the documents must outlive the results.
 */
#include "runtime/artwork/expander.h"

#include <ranges>

#include "runtime/artwork/expression.h"
#include "runtime/artwork/formula_value.h"
#include "runtime/artwork/values.h"

namespace whisk {
namespace {

/// Stops a template that applies itself without end.
constexpr int deepestNesting = 200;

// Content and call are copied inwards, so `insertContent` need only look at the innermost
// environment. The document stays null, as the file's constants are found further out.
std::shared_ptr<Environment> inside(const SharedEnvironment& outer) {
    return std::make_shared<Environment>(
        Environment{.outer = outer, .content = outer->content, .call = outer->call});
}

const std::string& required(const Expanded& element, const std::string& name) {
    const auto found = element.attributes.find(name);
    if (found == element.attributes.end()) {
        throw ArtworkError(element.source->place() + ": <" + std::string(element.source->tag) + "> needs '" +
                           name + "'");
    }
    return found->second;
}

// Without `in`, both ends count: 1 to 3 gives 1, 2 and 3, while 0.5 to 2 gives 0.5 and 1.5. A
// `from` above `to` gives no turns.
std::vector<std::string> valuesOf(const Expanded& loop) {
    if (loop.attributes.contains("in")) {
        const auto items = splitList(required(loop, "in"));
        return {items.begin(), items.end()};
    }
    const auto bound = [&](const std::string& name) {
        const std::string& text = required(loop, name);
        return loop.source->blame([&] { return readNumber(text); });
    };
    std::vector<std::string> values;
    const double first = bound("from");
    const double last = bound("to");
    for (int step = 0; first + step <= last; ++step) {
        values.push_back(FormulaValue(first + step).text());
    }
    return values;
}

}  // namespace

const std::string* Environment::find(std::string_view name) const {
    if (const auto found = values.find(name); found != values.end()) {
        return &found->second;
    }
    if (document != nullptr) {
        if (const auto found = document->constants().find(name); found != document->constants().end()) {
            return &found->second;
        }
    }
    // The caller's names come last, so a definition's own values and its file's constants hide
    // them.
    return outer ? outer->find(name) : nullptr;
}

std::string Environment::interpolate(const Element& element, std::string_view text) const {
    return element.blame(
        [&] { return whisk::interpolate(text, [this](std::string_view name) { return find(name); }); });
}

SharedEnvironment enter(const Element& definition, Parameters given, std::vector<Expanded> content,
                        SharedEnvironment caller) {
    auto environment = std::make_shared<Environment>(
        Environment{.values = std::move(given),
                    .document = definition.document,
                    .outer = std::move(caller),
                    .content = std::make_shared<const std::vector<Expanded>>(std::move(content))});
    const std::string_view ownName = definition.tag == "symbol" ? "id" : "name";
    // An inherited name is copied into the definition's values, where it keeps the default below
    // from being used. A given value still wins, since `emplace` leaves what is there.
    for (const std::string_view name : splitList(definition.attribute("inherits"))) {
        if (const std::string* value = environment->find(name)) {
            environment->values.emplace(name, *value);
        }
    }
    // Plain defaults come first, so that a formula may use one that is written after it.
    for (const bool formulas : {false, true}) {
        // With width as {size * 2} written before size as 10, the first pass stores 10 and the
        // second works out 20. Formulas go in written order, so one cannot see the result of a
        // later one.
        for (const auto& [name, text] : definition.attributes) {
            const bool isFormula = text.find('{') != std::string::npos;
            if (isFormula == formulas && name != ownName && !environment->values.contains(name)) {
                environment->values.emplace(name, environment->interpolate(definition, text));
            }
        }
    }
    return environment;
}

Expanded expandOne(const Element& element, const SharedEnvironment& environment) {
    Expanded expanded{.source = &element, .environment = environment};
    for (const auto& [name, text] : element.attributes) {
        expanded.attributes.emplace(name, environment->interpolate(element, text));
    }
    return expanded;
}

std::vector<Expanded> Expander::childrenOf(const Element& parent,
                                           const SharedEnvironment& environment) const {
    std::vector<Expanded> children;
    expand(parent, environment, children, 0);
    return children;
}

SharedEnvironment Expander::expand(const Element& parent, SharedEnvironment environment,
                                   std::vector<Expanded>& out, int depth) const {
    if (depth > deepestNesting) {
        throw ArtworkError(parent.place() + ": templates nest without end");
    }
    for (const Element& child : parent.children) {
        if (child.tag == "let") {
            // A new environment, because elements already put out share the old one and must not
            // see names set after them. Later attributes see earlier ones: a as 2, then b as {a *
            // 3}, gives 6.
            const auto extended = inside(environment);
            for (const auto& [name, text] : child.attributes) {
                extended->values.insert_or_assign(std::string(name), extended->interpolate(child, text));
            }
            environment = extended;
        } else if (child.tag == "for") {
            repeat(expandOne(child, environment), out, depth);
        } else if (child.tag == "if") {
            if (readFlag(required(expandOne(child, environment), "test"))) {
                // The returned environment is dropped, so names set inside the branch end with it.
                expand(child, environment, out, depth + 1);
            }
        } else if (child.tag == "apply") {
            apply(expandOne(child, environment), out, depth);
        } else if (child.tag == "content") {
            insertContent(expandOne(child, environment), out, depth);
        } else {
            out.push_back(expandOne(child, environment));
        }
    }
    return environment;
}

// Each turn starts from the loop's own environment, so nothing set in one turn reaches the next.
// The index counts from 1.
void Expander::repeat(const Expanded& loop, std::vector<Expanded>& out, int depth) const {
    int index = 0;
    for (std::string& value : valuesOf(loop)) {
        const auto turn = inside(loop.environment);
        turn->values.emplace(required(loop, "each"), std::move(value));
        if (loop.attributes.contains("index")) {
            turn->values.emplace(required(loop, "index"), std::to_string(++index));
        }
        expand(*loop.source, turn, out, depth + 1);
    }
}

// The asking element's own file comes first, so its template hides one of the same name elsewhere.
const Element& Expander::templateNamed(std::string_view name, const Element& asking) const {
    const Element* definition = asking.document->find("template", "name", name);
    if (definition == nullptr) {
        definition = asking.blame([&] { return findTemplate_(name); });
    }
    if (definition == nullptr) {
        throw ArtworkError(asking.place() + ": there is no template '" + std::string(name) + "'");
    }
    return *definition;
}

void Expander::apply(Expanded call, std::vector<Expanded>& out, int depth) const {
    // The template, the one that it extends, and so on.
    std::vector<const Element*> lineage{&templateNamed(required(call, "template"), *call.source)};
    while (!lineage.back()->attribute("extends").empty()) {
        if (std::ssize(lineage) > deepestNesting) {
            throw ArtworkError(call.source->place() + ": templates extend each other without end");
        }
        lineage.push_back(&templateNamed(lineage.back()->attribute("extends"), *lineage.back()));
    }
    call.source->blame([&] {
        Parameters values = call.attributes;
        SharedEnvironment environment = call.environment;
        // Each step hands its values on as given, so an extending template's defaults beat those
        // of its base: 20 here and 10 in the base makes 20 for both.
        for (const Element* definition : lineage) {
            environment = enter(*definition, values, {}, environment);
            values = environment->values;
        }
        const auto withContent = inside(environment);
        withContent->call = std::make_shared<const Expanded>(std::move(call));
        environment = withContent;
        // The base's elements come first, and names that its <let> elements set stay visible to
        // the templates extending it.
        for (const Element* definition : lineage | std::views::reverse) {
            environment = expand(*definition, environment, out, depth + 1);
        }
    });
}

void Expander::insertContent(Expanded slot, std::vector<Expanded>& out, int depth) const {
    const Environment& here = *slot.environment;
    if (!here.call) {
        // These elements were expanded beforehand and are only copied. `content` must be set, as
        // `enter` does even for an empty list.
        out.insert(out.end(), here.content->begin(), here.content->end());
        return;
    }
    // The children of the <apply> see the caller's names, not the template's, plus the attributes
    // that the slot hands them. A <content/> among them stands for what it means at the caller's.
    const auto environment = inside(here.call->environment);
    environment->values = std::move(slot.attributes);
    expand(*here.call->source, environment, out, depth + 1);
}

}  // namespace whisk
