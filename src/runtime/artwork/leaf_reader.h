// Reads the elements of a clip file that need no other file: plain shapes and text fields.
#pragma once

#include <functional>
#include <memory>

#include "runtime/artwork/attributes.h"
#include "runtime/node.h"

namespace whisk {

/// Answers with what makes the element's node. An unknown tag is an ArtworkError.
std::function<std::shared_ptr<Node>()> readLeaf(const std::string& tag, Attributes& attributes);

}  // namespace whisk
