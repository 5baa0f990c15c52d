/*
 * Writes one picture as a piece of SVG: a block of definitions with the pictures it needs, and a
 * use of the outermost. Each picture becomes a numbered group in a draft of its own, and a use
 * inside it leads back into define, which remembers finished pictures by name and parameters. Ids
 * and references get the draft's prefix as they are written, and the references gathered on the
 * way are resolved at the end of the draft. Finished drafts are appended to the shared output, so
 * a nested picture never lands inside an unfinished one.
 */
#include "runtime/artwork/composer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "runtime/artwork/values.h"

namespace whisk {
namespace {

/// Stops a picture that uses itself.
constexpr int deepestNesting = 32;

/// On the <use> of a picture these and `opacity` keep their SVG meaning; other attributes are parameters.
constexpr std::array<const char*, 4> placingAttributes{"transform", "clip-path", "mask", "id"};
/// These are parameters, and are handed down as in SVG too.
constexpr std::array<const char*, 4> paintAttributes{"color", "fill", "stroke", "stroke-width"};

std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        // The double quote is included because attribute values are written between double quotes.
        if (c == '&' || c == '<' || c == '"') {
            result += fmt::format("&#{};", int{c});
        } else {
            result += c;
        }
    }
    return result;
}

/// What drawing programs leave in the sets' files under namespaces of their own.
bool isForeign(std::string_view name) {
    return name.find(':') != std::string_view::npos || name == "metadata";
}

const Element* findDefinition(const Element& parent, std::string_view id) {
    for (const Element& child : parent.children) {
        // A symbol or template is passed over with all its contents, so an id inside one does not
        // answer a reference from elsewhere.
        if (child.tag == "symbol" || child.tag == "template") {
            continue;
        }
        if (const Element* found = child.attribute("id") == id ? &child : findDefinition(child, id)) {
            return found;
        }
    }
    return nullptr;
}

bool isShape(std::string_view tag) {
    constexpr std::array<std::string_view, 5> shapes{"path", "rect", "circle", "ellipse", "polygon"};
    return std::ranges::find(shapes, tag) != shapes.end();
}

/// For each `opacity`, librsvg draws through a spare image as large as the whole picture, which made up most
/// of a backdrop's cost. A shape with only a fill or only a stroke looks the same with that paint thinned.
void moveOpacityToPaint(Parameters& shape) {
    // Fill and stroke overlap along the edge, and thinned one by one the fill would show through,
    // so a shape with both keeps its opacity. So does one with a thinned paint: insert would not
    // replace that value, and the opacity would be lost.
    const bool filled = shape.contains("fill") && shape.at("fill") != "none";
    const bool alreadyThin = shape.contains("fill-opacity") || shape.contains("stroke-opacity");
    if (!shape.contains("opacity") || alreadyThin || (filled && shape.contains("stroke"))) {
        return;
    }
    const std::string opacity = shape.extract("opacity").mapped();
    shape.insert({{"fill-opacity", opacity}, {"stroke-opacity", opacity}});
}

/// Confines the work on that spare image to the box.
std::string cutTo(const Rect& box, const std::string& content) {
    // The viewBox repeats the frame, so the content keeps its coordinates and is only cut.
    return fmt::format(R"(<svg x="{0}" y="{1}" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}">{4}</svg>)",
                       box.x, box.y, box.width, box.height, content);
}

std::optional<double> takeNumber(Parameters& attributes, const char* name) {
    const auto entry = attributes.extract(name);
    return entry ? std::optional(readNumber(entry.mapped())) : std::nullopt;
}

}  // namespace

std::string Sheets::Composer::compose(std::string_view name, const Parameters& parameters) {
    // This has to run first, as it fills definitions_.
    const std::string id = define(name, parameters).id;
    return fmt::format(R"(<defs>{}</defs><use href="#{}"/>)", definitions_, id);
}

Sheets::Composer::Defined Sheets::Composer::define(std::string_view name, const Parameters& parameters) {
    std::pair key{std::string(name), parameters};
    // The same picture with the same parameters is written once. It is entered only when finished,
    // so one that uses itself is not found here and runs into the depth limit, where the 33rd
    // level throws.
    if (const auto found = defined_.find(key); found != defined_.end()) {
        return found->second;
    }
    if (++depth_ > deepestNesting) {
        throw ArtworkError("pictures nest without end");
    }
    const Source source = sheets_.find(name, parameters);
    // The third draft gets the id p3 and turns an id "a" inside it into "p3-a", so drafts cannot
    // clash.
    const std::string id = fmt::format("p{}", ++drafts_);
    Draft draft{.prefix = id + "-"};
    draft.text =
        fmt::format(R"svg(<g id="{}" transform="translate({} {})")svg", id, source.shift.x, source.shift.y);
    // Set on the group, these reach the shapes inside that name no paint of their own.
    for (const char* paint : paintAttributes) {
        if (const auto found = source.environment->values.find(paint);
            found != source.environment->values.end()) {
            writeAttribute(*source.element, paint, found->second, draft);
        }
    }
    draft.text += '>';
    writeChildren(*source.element, source.environment, draft);
    draft.text += "</g>";
    writeDefinitions(source, draft);
    definitions_ += draft.text;
    --depth_;
    return defined_[std::move(key)] = {id, source.box};
}

void Sheets::Composer::writeChildren(const Element& parent, const SharedEnvironment& environment,
                                     Draft& draft) {
    for (Expanded& child : sheets_.expander_.childrenOf(parent, environment)) {
        write(std::move(child), draft);
    }
}

void Sheets::Composer::write(Expanded element, Draft& draft) {
    const Element& source = *element.source;
    if (isForeign(source.tag)) {
        return;
    }
    // This comes before the attributes are written, since a name with a colon would be dropped
    // there, and pictureUsedBy looks for href.
    if (auto link = element.attributes.extract("xlink:href")) {
        element.attributes["href"] = std::move(link.mapped());
    }
    if (const std::string picture = pictureUsedBy(element); !picture.empty()) {
        source.blame([&] { writeUse(picture, std::move(element), draft); });
        return;
    }
    if (isShape(source.tag)) {
        moveOpacityToPaint(element.attributes);
    }
    draft.text += fmt::format("<{}", source.tag);
    for (auto& [name, value] : element.attributes) {
        if (!isForeign(name)) {
            writeAttribute(source, name, std::move(value), draft);
        }
    }
    draft.text += '>';
    if (source.tag == "text") {
        draft.text += escaped(element.environment->interpolate(source, source.text));
    }
    writeChildren(source, element.environment, draft);
    draft.text += fmt::format("</{}>", source.tag);
}

void Sheets::Composer::writeAttribute(const Element& element, const std::string& name, std::string value,
                                      Draft& draft) {
    constexpr std::string_view link = "url(#";
    if (name == "id") {
        draft.ids.insert(value);
        value.insert(0, draft.prefix);
    } else if (name == "href" && value.starts_with('#')) {
        draft.references.emplace(value.substr(1), &element);
        value.insert(1, draft.prefix);
    }
    // One value may hold several links. The search goes on behind the "url(#" just handled, so it
    // is not found twice; with the prefix p2- "url(#a)" becomes "url(#p2-a)".
    for (std::size_t at = value.find(link); at != std::string::npos; at = value.find(link, at)) {
        at += link.size();
        draft.references.emplace(value.substr(at, value.find(')', at) - at), &element);
        value.insert(at, draft.prefix);
    }
    draft.text += fmt::format(R"( {}="{}")", name, escaped(value));
}

void Sheets::Composer::writeDefinitions(const Source& source, Draft& draft) {
    // Writing a definition may add references, so the map is drained rather than walked. The
    // definition's id joins ids as it is written, which skips later requests for it and ends
    // circles.
    while (!draft.references.empty()) {
        const auto reference = draft.references.extract(draft.references.begin());
        const std::string& id = reference.key();
        if (draft.ids.contains(id)) {
            continue;
        }
        const Element* definition = nullptr;
        // A template from another sheet brings that sheet's definitions along.
        for (const Document* sheet :
             {reference.mapped()->document, source.document.get(), sheets_.sheet("common").get()}) {
            // The first hit wins: the asking element's sheet, then the picture's, then the common
            // one.
            definition = definition != nullptr ? definition : findDefinition(sheet->root(), id);
        }
        if (definition != nullptr) {
            // A definition from another sheet is expanded with that sheet as its document and the
            // picture's environment as the outer one.
            const auto environment =
                std::make_shared<const Environment>(Environment{.document = definition->document,
                                                                .outer = source.environment,
                                                                .content = source.environment->content});
            const bool ownSheet = definition->document == source.document.get();
            write(expandOne(*definition, ownSheet ? source.environment : environment), draft);
        } else if (source.element->tag == "symbol") {
            throw ArtworkError(reference.mapped()->place() + ": there is no '#" + id + "'");
        }
    }
}

std::string Sheets::Composer::pictureUsedBy(const Expanded& use) const {
    const auto link = use.attributes.find("href");
    if (use.source->tag != "use" || link == use.attributes.end()) {
        return {};
    }
    // A link without # already is a picture's name. With one, it means a picture if this sheet has
    // a symbol of that id; otherwise the empty result makes write copy the use as an ordinary
    // element.
    if (!link->second.starts_with('#')) {
        return link->second;
    }
    const Document& sheet = *use.source->document;
    const std::string id = link->second.substr(1);
    return sheet.find("symbol", "id", id) != nullptr ? sheets_.nameOf(sheet) + "/" + id : "";
}

void Sheets::Composer::writeUse(const std::string& picture, Expanded use, Draft& draft) {
    Parameters& attributes = use.attributes;
    attributes.erase("href");
    draft.text += "<g";
    // These go on an outer group, outside the shift and scale below. They, the opacity, the
    // position and the size must all be taken out before define, which treats what is left as
    // parameters and would write a new picture for each position.
    for (const char* name : placingAttributes) {
        if (auto attribute = attributes.extract(name)) {
            writeAttribute(*use.source, name, std::move(attribute.mapped()), draft);
        }
    }
    const double opacity = takeNumber(attributes, "opacity").value_or(1);
    Point origin{takeNumber(attributes, "x").value_or(0), takeNumber(attributes, "y").value_or(0)};
    const auto width = takeNumber(attributes, "width");
    const auto height = takeNumber(attributes, "height");
    const Defined defined = define(picture, attributes);

    double scale = 1;
    if (const auto side = width ? width : height) {
        // A single side makes a square frame, and the box is centred in it. For width 50 at 0,0
        // and a box of 200 by 100 at 0,0, the scale is min(0.25, 0.5) = 0.25 and the origin
        // becomes 0,12.5.
        const Rect frame{origin.x, origin.y, *side, height.value_or(*side)};
        scale = std::min(frame.width / defined.box.width, frame.height / defined.box.height);
        origin = frame.centre() - defined.box.centre() * scale;
    }
    std::string content = fmt::format(R"(<use href="#{}" opacity="{}"/>)", defined.id, opacity);
    if (opacity < 1) {
        // The margin, 10 for a box 80 wide, leaves room for what is drawn a little past the box.
        content = cutTo(defined.box.grown(defined.box.width / 8), content);
    }
    draft.text += fmt::format(R"svg(><g transform="translate({} {}) scale({})">{}</g></g>)svg", origin.x,
                              origin.y, scale, content);
}

}  // namespace whisk
