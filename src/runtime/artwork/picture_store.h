// The pictures in use and their rasters, kept within a budget by dropping those unused for longest.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "runtime/artwork/sheets.h"
#include "runtime/image.h"

namespace whisk {

/// A picture's pixels, and the part of the picture's own coordinates that they cover.
struct Raster {
    Image image;
    Rect place;
};

/// Renders SVG content: the part `box` of it, at `scale` pixels to a unit, with the origin on a whole pixel.
Raster rasterise(const std::string& svg, const Rect& box, Point scale);

class PictureStore {
public:
    /// One picture with one set of parameters. It lives as long as the store.
    struct Drawing {
        std::string name;
        Parameters parameters;
        Rect box;
    };

    explicit PictureStore(const std::filesystem::path& assets) : sheets_(assets) {}

    Sheets& sheets() { return sheets_; }
    const Drawing& drawing(std::string_view name, const Parameters& parameters);
    /// Valid until `endFrame`.
    const Raster& raster(const Drawing& drawing, Point scale);

    /// Drops rasters, but none of this frame, until the rest fit the budget for a window of that size.
    void endFrame(const PixelRect& window);
    std::size_t bytes() const { return bytes_; }

private:
    struct Key {
        const Drawing* drawing;
        long scaleX;  // in ten-thousandths, so that sums that differ in their last bits share a raster
        long scaleY;

        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        Key key;
        Raster raster;
        std::uint64_t lastUse;
    };

    Sheets sheets_;
    std::map<std::pair<std::string, Parameters>, Drawing> drawings_;
    std::list<Entry> byAge_;  ///< the longest unused first
    std::map<Key, std::list<Entry>::iterator> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace whisk
