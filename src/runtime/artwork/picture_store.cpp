#include "runtime/artwork/picture_store.h"

#include <algorithm>
#include <utility>

#include "runtime/artwork/raster.h"

namespace whisk {
namespace {

/// The rasters together may be this many times as large as the window.
constexpr std::size_t budgetInWindows = 6;
/// Products that differ in their last bits share a raster.
constexpr double sameScale = 1e-6;

}  // namespace

std::size_t Drawing::bytesOf(const Size& size) const {
    return static_cast<std::size_t>(box_.width * size.scale.x * box_.height * size.scale.y) *
           sizeof(std::uint32_t);
}

PictureStore::PictureStore(const std::filesystem::path& assets)
    : sheets_(assets), workers_(std::make_unique<RasterWorkers>()) {}

PictureStore::~PictureStore() = default;

std::shared_ptr<Drawing> PictureStore::drawing(std::string_view name, const Parameters& parameters) {
    std::weak_ptr<Drawing>& known = drawings_[{std::string(name), parameters}];
    auto drawing = known.lock();
    if (!drawing) {
        drawing = std::make_shared<Drawing>(std::string(name), parameters, sheets_.boxOf(name, parameters));
        known = drawing;
    }
    return drawing;
}

Drawing::Size& PictureStore::sizeOf(Drawing& drawing, Point scale) {
    for (Drawing::Size& size : drawing.sizes_) {
        if (distance(size.scale, scale) < sameScale) {
            return size;
        }
    }
    // Copies, since the drawing may be gone before a worker is done.
    auto work = [&sheets = sheets_, name = drawing.name_, parameters = drawing.parameters_,
                 box = drawing.box_, scale] {
        try {
            return rasterise(sheets.compose(name, parameters), box, scale);
        } catch (const ArtworkError& error) {
            throw ArtworkError(name + ": " + error.what());
        }
    };
    grown_ = true;
    drawing.sizes_.push_back(
        {.scale = scale, .job = std::make_shared<RasterJob>(std::move(work)), .lastUse = frame_});
    return drawing.sizes_.back();
}

void PictureStore::prepare(Drawing& drawing, Point scale, bool urgent) {
    Drawing::Size& size = sizeOf(drawing, scale);
    if (!std::exchange(urgent ? size.hurried : size.queued, true)) {
        workers_->add(size.job, urgent);
    }
}

const Raster& PictureStore::raster(Drawing& drawing, Point scale) {
    Drawing::Size& size = sizeOf(drawing, scale);
    size.lastUse = frame_;
    return size.job->result();
}

std::size_t PictureStore::bytes() const {
    std::size_t sum = 0;
    for (const auto& entry : drawings_) {
        if (const auto drawing = entry.second.lock()) {
            for (const Drawing::Size& size : drawing->sizes_) {
                sum += drawing->bytesOf(size);
            }
        }
    }
    return sum;
}

void PictureStore::endFrame(const PixelRect& window) {
    if (std::exchange(grown_, false)) {
        std::erase_if(drawings_, [](const auto& entry) { return entry.second.expired(); });
        trimTo(budgetInWindows * sizeof(std::uint32_t) * window.width * window.height);
    }
    ++frame_;
}

void PictureStore::trimTo(std::size_t budget) {
    std::size_t held = bytes();
    if (held <= budget) {
        return;
    }
    std::multimap<std::uint64_t, std::pair<std::shared_ptr<Drawing>, const RasterJob*>> byAge;
    for (const auto& entry : drawings_) {
        const auto drawing = entry.second.lock();
        for (const Drawing::Size& size : drawing->sizes_) {
            byAge.emplace(size.lastUse, std::pair(drawing, size.job.get()));
        }
    }
    for (const auto& [lastUse, owned] : byAge) {
        if (held <= budget || lastUse == frame_) {
            return;
        }
        auto& sizes = owned.first->sizes_;
        const auto oldest =
            std::ranges::find(sizes, owned.second, [](const auto& size) { return size.job.get(); });
        held -= owned.first->bytesOf(*oldest);
        sizes.erase(oldest);
    }
}

}  // namespace whisk
