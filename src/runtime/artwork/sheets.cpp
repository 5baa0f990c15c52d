/*
 * Resolves a picture's name to the SVG element that draws it, its parameters and its box. The part
 * before the last slash names either an installed set, whose file is read anew each time, or a
 * sheet, which is read on first use and then kept. The recursive mutex guards the kept sheets,
 * since template lookup and the listing of names hold it while they call `sheet`, which locks it
 * again.
 */
#include "runtime/artwork/sheets.h"

#include "runtime/artwork/composer.h"
#include "runtime/artwork/values.h"

namespace whisk {
namespace {

// Without a viewBox, width and height must be bare numbers: "100px" is refused.
Rect pageOf(const Element& svg) {
    if (const std::string_view viewBox = svg.attribute("viewBox"); !viewBox.empty()) {
        return readRect(viewBox);
    }
    return {0, 0, readNumber(svg.attribute("width")), readNumber(svg.attribute("height"))};
}

}  // namespace

Sheets::Sheets(std::filesystem::path assets)
    : assets_(std::move(assets)), expander_([this](std::string_view name) { return findTemplate(name); }) {
    // With an error code, a missing directory gives an empty listing instead of an exception, and
    // no sets are known.
    std::error_code noSets;
    for (const auto& set : std::filesystem::directory_iterator(assets_ / "sets", noSets)) {
        sets_.insert(set.path().filename().string());
    }
}

Rect Sheets::boxOf(std::string_view name, const Parameters& parameters) {
    return find(name, parameters).box;
}

bool Sheets::isCropped(std::string_view name) {
    const Source source = find(name, {});
    // `cropped` points into the environment that `source` keeps alive.
    const std::string* cropped = source.environment->find("cropped");
    return cropped != nullptr && readFlag(*cropped);
}

std::string Sheets::compose(std::string_view name, const Parameters& parameters) {
    return Composer(*this).compose(name, parameters);
}

std::vector<std::string> Sheets::pictureNames() {
    const std::lock_guard lock(mutex_);
    loadAllSheets();
    std::vector<std::string> names;
    for (const auto& [sheetName, document] : sheets_) {
        for (const Element& element : document->root().children) {
            if (element.tag == "symbol") {
                names.push_back(sheetName + "/" + std::string(element.attribute("id")));
            }
        }
    }
    return names;
}

Sheets::Source Sheets::find(std::string_view name, Parameters parameters) {
    // "town/houses/inn" is the symbol "inn" in the sheet "town/houses".
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) {
        throw ArtworkError("'" + std::string(name) + "' is not a picture's name");
    }
    const std::string_view sheetName = name.substr(0, slash);
    if (sets_.contains(sheetName)) {
        // The sets are large and each picture is read about once, so their files are not kept.
        const auto document =
            std::make_shared<const Document>(assets_ / "sets" / (std::string(name) + ".svg"));
        const Element& svg = document->root();
        const Rect page = svg.blame([&] { return pageOf(svg); });
        // A page of "0 0 40 20" gets the box -20 -10 40 20 and a shift of -20 -10, which puts its
        // centre on the origin. The document goes along because `element` points into it.
        return {.document = document,
                .element = &svg,
                .environment = enter(svg, {{"cropped", "true"}}),
                .box = {-page.width / 2, -page.height / 2, page.width, page.height},
                .shift = page.centre() * -1};
    }

    const auto document = sheet(sheetName);
    const Element* symbol = document->find("symbol", "id", name.substr(slash + 1));
    if (symbol == nullptr) {
        throw ArtworkError("there is no picture '" + std::string(name) + "'");
    }
    const SharedEnvironment environment = enter(*symbol, std::move(parameters));
    return symbol->blame([&]() -> Source {
        Parameters values = environment->values;
        // Taken out of the copy, so that "of" is not handed on as a parameter of the original,
        // which is then looked up in the same way and may itself be a variant.
        if (const auto original = values.extract("of")) {
            // In the sheet "town", "inn" means "town/inn", while a name with a slash is used as it
            // stands.
            const bool sameSheet = original.mapped().find('/') == std::string::npos;
            return find(sameSheet ? std::string(sheetName) + "/" + original.mapped() : original.mapped(),
                        values);
        }
        return {.document = document,
                .element = symbol,
                .environment = environment,
                .box = readRect(values["viewBox"])};
    });
}

// The reference outlives the lock because entries of a map stay where they are and none is erased.
// The file is read before the entry is made, so a failed read leaves nothing behind and the next
// call tries again.
const std::shared_ptr<const Document>& Sheets::sheet(std::string_view name) {
    const std::lock_guard lock(mutex_);
    auto found = sheets_.find(name);
    if (found == sheets_.end()) {
        auto document = std::make_shared<const Document>(assets_ / "art" / (std::string(name) + ".svg"));
        found = sheets_.emplace(name, std::move(document)).first;
    }
    return found->second;
}

std::string Sheets::nameOf(const Document& sheet) const {
    return sheet.file().lexically_relative(assets_ / "art").replace_extension().generic_string();
}

void Sheets::loadAllSheets() {
    for (const auto& file : filesBelow(assets_ / "art", ".svg")) {
        // The name must be formed as in `find`, or the same file would be kept twice.
        sheet(file.lexically_relative(assets_ / "art").replace_extension().generic_string());
    }
}

// Returns null if no sheet has the template. Among the sheets loaded so far the first by name
// wins, and only when none has it are all the others read.
const Element* Sheets::findTemplate(std::string_view name) {
    const std::lock_guard lock(mutex_);
    const auto amongLoaded = [&]() -> const Element* {
        for (const auto& entry : sheets_) {
            if (const Element* found = entry.second->find("template", "name", name)) {
                return found;
            }
        }
        return nullptr;
    };
    sheet("common");
    if (const Element* found = amongLoaded()) {
        return found;
    }
    loadAllSheets();
    return amongLoaded();
}

}  // namespace whisk
