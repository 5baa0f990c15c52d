// The pictures in use and their rasters. A raster is kept packed for as long as it is drawn or prepared now
// and then; only those drawn last are also at hand as pixels.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "runtime/artwork/sheets.h"

namespace whisk {

struct Raster;
class RasterJob;
class RasterWorkers;

/// One picture with one set of parameters.
class Drawing {
public:
    Drawing(std::string name, Parameters parameters, const Rect& box)
        : name_(std::move(name)), parameters_(std::move(parameters)), box_(box) {}

    const std::string& name() const { return name_; }
    const Rect& box() const { return box_; }

private:
    friend class PictureStore;

    struct Size {
        Point scale;
        std::shared_ptr<RasterJob> job;
        std::shared_ptr<const Raster> unpacked;
        std::uint64_t lastDrawn = 0;  ///< both count the store's frames
        std::uint64_t lastWanted = 0;
        bool queued = false;
        bool hurried = false;
    };

    std::string name_;
    Parameters parameters_;
    Rect box_;
    std::vector<Size> sizes_;
};

class PictureStore {
public:
    explicit PictureStore(const std::filesystem::path& assets);
    ~PictureStore();

    Sheets& sheets() { return sheets_; }
    std::shared_ptr<Drawing> drawing(std::string_view name, const Parameters& parameters);

    /// Has the raster made in the background; an urgent one is wanted for this very frame.
    void prepare(Drawing& drawing, Point scale, bool urgent);
    bool preparing() const;
    /// Valid until `endFrame`.
    const Raster& raster(Drawing& drawing, Point scale);

    /// Keeps the unpacked rasters in proportion to the window, and forgets those that nobody has wanted
    /// lately.
    void endFrame(const PixelRect& window);
    /// For when nothing will be drawn from them for a while.
    void dropUnpacked();
    /// Of the unpacked rasters.
    std::size_t bytes() const;

private:
    Drawing::Size& sizeOf(Drawing& drawing, Point scale);
    std::vector<Drawing::Size*> unpackedSizes() const;
    void dropIdle(std::uint64_t frames);
    void trimTo(std::size_t budget);

    Sheets sheets_;
    std::map<std::pair<std::string, Parameters>, std::weak_ptr<Drawing>> drawings_;
    std::uint64_t frame_ = 0;
    PixelRect window_;
    bool grown_ = false;  ///< since the budget was last checked
    std::unique_ptr<RasterWorkers> workers_;
};

}  // namespace whisk
