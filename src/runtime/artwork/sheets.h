// Finds pictures by name in the sheets and the installed sets, and writes each as an SVG document of its own.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "runtime/artwork/expander.h"
#include "runtime/geometry.h"

namespace whisk {

/// Several threads may use it at once: a sheet never changes after it has been read.
class Sheets {
public:
    explicit Sheets(std::filesystem::path assets);

    /// The picture's box around its origin.
    Rect boxOf(std::string_view name, const Parameters& parameters);
    /// Whether the picture is meant to be cut off by its box.
    bool isCropped(std::string_view name);
    /// SVG content that draws the picture around the origin, with all that it refers to.
    std::string compose(std::string_view name, const Parameters& parameters);

    /// Of all pictures in the sheets, the sets aside.
    std::vector<std::string> pictureNames();

private:
    class Composer;

    /// A picture found, its variants followed to the element that draws.
    struct Source {
        std::shared_ptr<const Document> document;
        const Element* element = nullptr;
        SharedEnvironment environment;
        Rect box;
        Point shift;  ///< moves the element's contents into the box
    };

    Source find(std::string_view name, Parameters parameters);
    const std::shared_ptr<const Document>& sheet(std::string_view name);
    std::string nameOf(const Document& sheet) const;
    void loadAllSheets();
    const Element* findTemplate(std::string_view name);

    std::filesystem::path assets_;
    std::set<std::string, std::less<>> sets_;
    std::recursive_mutex mutex_;  ///< guards the list of sheets
    std::map<std::string, std::shared_ptr<const Document>, std::less<>> sheets_;
    Expander expander_;
};

}  // namespace whisk
