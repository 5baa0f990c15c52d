// Works out what clip files and picture sheets have in common: formulas, <let>, <for>, <if> and templates.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/artwork/document.h"

namespace whisk {

struct Environment;
using SharedEnvironment = std::shared_ptr<const Environment>;

/// An ordinary element with its attributes worked out. Its children wait until somebody expands them.
struct Expanded {
    const Element* source = nullptr;
    Parameters attributes;
    SharedEnvironment environment;
};

/// The names that formulas can see: these values, then their file's constants, then those further out.
struct Environment {
    Parameters values;
    const Document* document = nullptr;
    SharedEnvironment outer;
    std::shared_ptr<const std::vector<Expanded>> content;  ///< what <content/> stands for in a clip
    std::shared_ptr<const Expanded> call;  ///< in a template, the <apply> whose children it stands for

    const std::string* find(std::string_view name) const;
    /// Works out the formulas in `text`, which stands in `element`.
    std::string interpolate(const Element& element, std::string_view text) const;
};

/// The environment inside a definition (a clip, symbol or template): `given`, and its own attributes as
/// defaults for the rest.
SharedEnvironment enter(const Element& definition, Parameters given, std::vector<Expanded> content = {},
                        SharedEnvironment caller = nullptr);

Expanded expandOne(const Element& element, const SharedEnvironment& environment);

class Expander {
public:
    /// Answers with the <template> of that name in a file other than the asking one, or none.
    using TemplateFinder = std::function<const Element*(std::string_view name)>;

    explicit Expander(TemplateFinder findTemplate) : findTemplate_(std::move(findTemplate)) {}

    std::vector<Expanded> childrenOf(const Element& parent, const SharedEnvironment& environment) const;

private:
    /// Answers with the environment as the <let> elements of `parent` left it.
    SharedEnvironment expand(const Element& parent, SharedEnvironment environment, std::vector<Expanded>& out,
                             int depth) const;
    void repeat(const Expanded& loop, std::vector<Expanded>& out, int depth) const;
    const Element& templateNamed(std::string_view name, const Element& asking) const;
    void apply(Expanded call, std::vector<Expanded>& out, int depth) const;
    void insertContent(Expanded slot, std::vector<Expanded>& out, int depth) const;

    TemplateFinder findTemplate_;
};

}  // namespace whisk
