// Reads the elements of a clip file into a ClipDefinition. Clips inside it are read when first shown.
#pragma once

#include "runtime/artwork/attributes.h"
#include "runtime/artwork/clip_definition.h"
#include "runtime/artwork/expander.h"

namespace whisk {

class Library;

class ClipReader {
public:
    ClipReader(Library& library, const Expander& expander) : library_(library), expander_(expander) {}

    /// `environment` holds the clip's own attributes and parameters.
    std::shared_ptr<const ClipDefinition> read(std::string symbol, const Element& clip,
                                               const SharedEnvironment& environment) const;

private:
    using Maker = std::function<std::shared_ptr<Node>()>;

    void adopt(std::vector<Expanded> elements, Placement& parent) const;
    std::vector<Placement> readPlacements(const std::vector<Expanded>& elements) const;
    Placement readPlacement(const Expanded& element) const;
    Maker readPicture(Attributes& attributes) const;
    Maker readPlace(const Expanded& element, Attributes& attributes, std::vector<Expanded> content) const;
    Maker readInnerClip(const Expanded& element, Attributes& attributes) const;
    Maker makerOfClip(const Element& element,
                      std::function<std::shared_ptr<const ClipDefinition>()> define) const;

    Library& library_;
    const Expander& expander_;
};

}  // namespace whisk
