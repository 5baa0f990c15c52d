/*
 * Reads the attributes of a shape or text field once and answers with a function that makes the
 * node. The function holds copies of what was read, so it can be called repeatedly, after the
 * attributes are gone, and gives a new node each time. Faults in the attributes thus show up on
 * reading, not when a node is made.
 */
#include "runtime/artwork/leaf_reader.h"

#include "runtime/shapes.h"
#include "runtime/text/text_field.h"

namespace whisk {
namespace {

using Maker = std::function<std::shared_ptr<Node>()>;

double length(Attributes& attributes, const char* name) {
    return Attributes::required(attributes.number(name), name);
}

Rect readSize(Attributes& attributes) {
    return {0, 0, length(attributes, "width"), length(attributes, "height")};
}

Colour readFill(Attributes& attributes) {
    return attributes.colour("fill").value_or(white);
}

Maker readRectangle(Attributes& attributes) {
    const Rect rect = readSize(attributes);
    const Colour fill = readFill(attributes);
    const double radius = attributes.number("radius").value_or(0);
    return [=] { return std::make_shared<Rectangle>(rect, fill, radius); };
}

// Without `ry` it is a circle. The box is centred on the origin, unlike that of a rectangle: rx 10
// and ry 5 give a corner at -10, -5 and a size of 20 by 10.
Maker readEllipse(Attributes& attributes) {
    const double rx = length(attributes, "rx");
    const double ry = attributes.number("ry").value_or(rx);
    const Colour fill = readFill(attributes);
    return [=] { return std::make_shared<Ellipse>(Rect{-rx, -ry, 2 * rx, 2 * ry}, fill); };
}

Align readAlign(Attributes& attributes) {
    const std::string align = attributes.text("align").value_or("centre");
    if (align == "left" || align == "right") {
        return align == "left" ? Align::left : Align::right;
    }
    // Any other word is an error instead of falling back to the default.
    if (align != "centre") {
        throw ArtworkError("'align' is 'left', 'centre' or 'right'");
    }
    return Align::centre;
}

Maker readText(Attributes& attributes) {
    const Rect box = readSize(attributes);
    TextFormat format;
    format.size = length(attributes, "size");
    format.colour = readFill(attributes);
    format.align = readAlign(attributes);
    // Text is bold unless `light` is set.
    format.bold = !attributes.flag("light");
    const bool wrap = attributes.flag("wrap");
    const double outlineWidth = attributes.number("outlineWidth").value_or(Outline{}.width);
    std::optional<Outline> outline;
    // The colour alone decides whether there is an outline; a width without it has no effect.
    if (const auto colour = attributes.colour("outline")) {
        outline = Outline{.colour = *colour, .width = outlineWidth};
    }
    const std::string words = attributes.text("text").value_or("");
    return [=] {
        auto field = std::make_shared<TextField>(box, format);
        field->setWordWrap(wrap);
        field->setOutline(outline);
        field->setText(words);
        return field;
    };
}

}  // namespace

Maker readLeaf(const std::string& tag, Attributes& attributes) {
    if (tag == "rect") {
        return readRectangle(attributes);
    }
    if (tag == "ellipse") {
        return readEllipse(attributes);
    }
    if (tag == "text") {
        return readText(attributes);
    }
    throw ArtworkError("unknown element <" + tag + ">");
}

}  // namespace whisk
