/*
 * Shares drawings between their users and keeps their rasters, packed for as long as a size is
 * wanted and unpacked while it is drawn. `prepare` queues the work for a size ahead of time,
 * `raster` unpacks the result for drawing, and `endFrame`, called once after each frame, frees
 * memory and advances the frame counter by which age is measured.
 */
#include "runtime/artwork/picture_store.h"

#include <algorithm>
#include <utility>

#include "runtime/artwork/raster.h"

namespace whisk {
namespace {

/// The unpacked rasters together may be this many times as large as the window.
constexpr std::size_t budgetInWindows = 3;
/// In drawn frames; several times as long as the stage takes from one look ahead to the next.
constexpr std::uint64_t keptIdleFor = 64;
/// Products that differ in their last bits share a raster.
constexpr double sameScale = 1e-6;

}  // namespace

PictureStore::PictureStore(const std::filesystem::path& assets)
    : sheets_(assets), workers_(std::make_unique<RasterWorkers>()) {}

PictureStore::~PictureStore() = default;

// The store holds drawings weakly, so they live only as long as their users keep them. Equal names
// and parameters share one drawing while it lives.
std::shared_ptr<Drawing> PictureStore::drawing(std::string_view name, const Parameters& parameters) {
    std::weak_ptr<Drawing>& known = drawings_[{std::string(name), parameters}];
    auto drawing = known.lock();
    if (!drawing) {
        drawing = std::make_shared<Drawing>(std::string(name), parameters, sheets_.boxOf(name, parameters));
        known = drawing;
    }
    return drawing;
}

// Creates the job for a new scale but does not queue it. Looking a size up also marks it as wanted
// in this frame, which protects it from `dropIdle`.
Drawing::Size& PictureStore::sizeOf(Drawing& drawing, Point scale) {
    for (Drawing::Size& size : drawing.sizes_) {
        if (distance(size.scale, scale) < sameScale) {
            size.lastWanted = frame_;
            return size;
        }
    }
    // Copies, since the drawing may be gone before a worker is done.
    auto work = [&sheets = sheets_, name = drawing.name_, parameters = drawing.parameters_,
                 box = drawing.box_, scale] {
        try {
            return PackedRaster(rasterise(sheets.compose(name, parameters), box, scale));
        } catch (const ArtworkError& error) {
            throw ArtworkError(name + ": " + error.what());
        }
    };
    drawing.sizes_.push_back(
        {.scale = scale, .job = std::make_shared<RasterJob>(std::move(work)), .lastWanted = frame_});
    return drawing.sizes_.back();
}

void PictureStore::prepare(Drawing& drawing, Point scale, bool urgent) {
    Drawing::Size& size = sizeOf(drawing, scale);
    // Each flag lets the job be added once. A job already queued can thus be added a second time
    // as urgent, but further calls do nothing.
    if (!std::exchange(urgent ? size.hurried : size.queued, true)) {
        workers_->add(size.job, urgent);
    }
}

bool PictureStore::preparing() const {
    return workers_->busy();
}

// The reference is good until the pixels are dropped by `endFrame` or `dropUnpacked`.
const Raster& PictureStore::raster(Drawing& drawing, Point scale) {
    Drawing::Size& size = sizeOf(drawing, scale);
    size.lastDrawn = frame_;
    if (!size.unpacked) {
        size.unpacked = std::make_shared<Raster>(size.job->result().unpacked());
        grown_ = true;
    }
    return *size.unpacked;
}

std::vector<Drawing::Size*> PictureStore::unpackedSizes() const {
    std::vector<Drawing::Size*> sizes;
    for (const auto& entry : drawings_) {
        if (const auto drawing = entry.second.lock()) {
            for (Drawing::Size& size : drawing->sizes_) {
                if (size.unpacked) {
                    sizes.push_back(&size);
                }
            }
        }
    }
    return sizes;
}

std::size_t PictureStore::bytes() const {
    std::size_t sum = 0;
    for (const Drawing::Size* size : unpackedSizes()) {
        sum += size->unpacked->image.bytes();
    }
    return sum;
}

void PictureStore::endFrame(const PixelRect& window) {
    if (std::exchange(grown_, false)) {
        // A window of 1000 by 500 allows 3 * 4 * 1000 * 500, or 6,000,000 bytes. This must come
        // before the frame counter moves on, as `trimTo` spares what was drawn in the current
        // frame.
        trimTo(budgetInWindows * sizeof(std::uint32_t) * window.width * window.height);
    }
    if (std::exchange(window_, window) != window) {
        // Or dragging the window's edge would pile up every size that it went through.
        dropIdle(0);
    } else if (frame_ % keptIdleFor == 0) {
        dropIdle(keptIdleFor);
    }
    ++frame_;
}

void PictureStore::dropUnpacked() {
    for (Drawing::Size* size : unpackedSizes()) {
        size->unpacked.reset();
    }
}

void PictureStore::dropIdle(std::uint64_t frames) {
    // Expired entries have to go first, because the loop below uses `lock` without testing its
    // result.
    std::erase_if(drawings_, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& entry : drawings_) {
        // At frame 128 with 64 frames allowed, a size last wanted in frame 63 goes and one from
        // frame 64 stays.
        std::erase_if(entry.second.lock()->sizes_,
                      [&](const auto& size) { return size.lastWanted + frames < frame_; });
    }
    for (Drawing::Size* size : unpackedSizes()) {
        if (size->lastDrawn + frames < frame_) {
            size->unpacked.reset();
        }
    }
}

void PictureStore::trimTo(std::size_t budget) {
    auto sizes = unpackedSizes();
    std::ranges::sort(sizes, std::greater(), &Drawing::Size::lastDrawn);
    std::size_t held = 0;
    // From the latest drawn to the oldest. `held` also counts what is dropped, so past the budget
    // all older ones go: with 100 allowed, sizes of 60, 50 and 10 leave just the 60. Those drawn
    // in this frame stay even above the budget.
    for (Drawing::Size* size : sizes) {
        held += size->unpacked->image.bytes();
        if (held > budget && size->lastDrawn != frame_) {
            size->unpacked.reset();
        }
    }
}

}  // namespace whisk
